// INI profiles: the lookup and editing rules of the profile functions, and the files behind them.
#include "platform/posix/ini_profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/text/encoding.h"
#include "platform/posix/ini_text.h"
#include "temp_folder.h"

namespace wrenly::platform::posix {
namespace {

using text::Sjis;
using wrenly::test::TempFolder;

// "表" ends in 0x5C ("\") and "‐" in 0x5D ("]"); "ア" and "ヂ" differ only in a trail byte that
// is an ASCII letter of the other case.
const std::string kHyo = Sjis("表");
const std::string kHyphen = Sjis("‐");
const std::string kA = Sjis("ア");
const std::string kDi = Sjis("ヂ");

TEST(IniTextTest, TrailBytesOfTheTestCharacters) {
  EXPECT_EQ(kHyo, "\x95\x5C");
  EXPECT_EQ(kHyphen, "\x81\x5D");
  EXPECT_EQ(kA, "\x83\x41");
  EXPECT_EQ(kDi, "\x83\x61");
}

struct ReadCase {
  const char* what;
  std::string text;
  std::string section;
  std::string key;
  std::optional<std::string> expected;
};

TEST(IniTextTest, FindsValuesByTheProfileRules) {
  const ReadCase cases[] = {
      {"plain", "[Options]\r\ntop=5\r\n", "Options", "top", "5"},
      {"section and key in any letter case", "[OPTIONS]\r\nTop=5\r\n", "options", "TOP", "5"},
      {"the first matching key wins", "[A]\r\nx=1\r\nX=2\r\n", "A", "x", "1"},
      {"the first matching section wins", "[A]\r\nx=1\r\n[a]\r\nx=2\r\n", "a", "x", "1"},
      {"a key only in a later twin section", "[A]\r\nx=1\r\n[a]\r\ny=2\r\n", "A", "y",
       std::nullopt},
      {"blanks around names and values", "  [ A ]  \r\n \t x  =  a b \t\r\n", "A", "x", "a b"},
      {"blanks around the names asked for", "[A]\r\nx=1\r\n", " A ", " x ", "1"},
      {"enclosing quotes", "[A]\r\nx= \" a \" \r\n", "A", "x", " a "},
      {"empty quotes", "[A]\r\nx=\"\"\r\n", "A", "x", ""},
      {"a lone quote stays", "[A]\r\nx=\"a\r\n", "A", "x", "\"a"},
      {"only the outer quotes go", "[A]\r\nx=\"a\"b\"\r\n", "A", "x", "a\"b"},
      {"an empty value", "[A]\r\nx=\r\n", "A", "x", ""},
      {"the value holds later = signs", "[A]\r\nx=a=b\r\n", "A", "x", "a=b"},
      {"LF line ends", "[A]\nx=1\ny=2\n", "A", "y", "2"},
      {"a last line without an end", "[A]\r\nx=1", "A", "x", "1"},
      {"a lone CR stays inside a line", "[A]\rx=1\r\n", "A", "x", std::nullopt},
      {"no such section", "[A]\r\nx=1\r\n", "B", "x", std::nullopt},
      {"no such key", "[A]\r\nx=1\r\n", "A", "y", std::nullopt},
      {"keys before the first section belong to none", "x=1\r\n[A]\r\n", "A", "x", std::nullopt},
      {"a comment line is no key", "[A]\r\n;x=1\r\n", "A", "x", std::nullopt},
      {"a line without = is no key", "[A]\r\nx\r\n", "A", "x", std::nullopt},
      {"a section header without ]", "[A\r\nx=1\r\n", "A", "x", "1"},
      {"a trail byte 0x5D does not end a section name", "[" + kHyphen + "]\r\nx=1\r\n", kHyphen,
       "x", "1"},
      {"a trail byte 0x5C in a value", "[A]\r\nx=" + kHyo + "\r\n", "A", "x", kHyo},
      {"trail bytes are not letters", "[" + kDi + "]\r\nx=1\r\n", kA, "x", std::nullopt},
      {"a full-width blank is trimmed", "[A]\r\nx=" + Sjis("\u3000a\u3000") + "\r\n", "A", "x",
       "a"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(FindIniValue(c.text, c.section, c.key), c.expected) << c.what;
  }
}

struct WriteCase {
  const char* what;
  std::string before;
  std::string section;
  std::string key;
  std::string value;
  std::string after;
};

TEST(IniTextTest, EditsOnlyTheLineOfTheKey) {
  const WriteCase cases[] = {
      {"replaces a value", "[A]\r\nx=1\r\ny=2\r\n", "A", "x", "9", "[A]\r\nx=9\r\ny=2\r\n"},
      {"keeps the key's own spelling and every other byte", "; c\n[a]\n  X = old \nz=3\n", "A", "x",
       "new", "; c\n[a]\n  X =new\r\nz=3\n"},
      {"replaces only the first matching key of the first section",
       "[A]\r\nx=1\r\nx=2\r\n[a]\r\nx=3\r\n", "a", "X", "9", "[A]\r\nx=9\r\nx=2\r\n[a]\r\nx=3\r\n"},
      {"adds a key before the blank lines that end a section", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
       "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
      {"adds a key to the first of twin sections", "[A]\r\n[B]\r\n[A]\r\nx=1\r\n", "A", "x", "2",
       "[A]\r\nx=2\r\n[B]\r\n[A]\r\nx=1\r\n"},
      {"adds a key after a last line without an end", "[A]\r\nx=1", "A", "y", "2",
       "[A]\r\nx=1\r\ny=2\r\n"},
      {"adds a key under a bare header", "[A]", "A", "x", "1", "[A]\r\nx=1\r\n"},
      {"adds a section at the end", "[A]\r\nx=1\r\n", "B", "y", "2",
       "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
      {"adds a section after a last line without an end", "[A]\nx=1", "B", "y", "2",
       "[A]\nx=1\r\n[B]\r\ny=2\r\n"},
      {"starts an empty text", "", " B ", " y ", "2", "[B]\r\ny=2\r\n"},
      {"writes the value as given", "[A]\r\nx=1\r\n", "A", "x", " \"q\" ", "[A]\r\nx= \"q\" \r\n"},
      {"keeps Shift-JIS bytes elsewhere", "[" + kHyphen + "]\r\nv=" + kHyo + "\r\n", kHyphen, "w",
       kHyo, "[" + kHyphen + "]\r\nv=" + kHyo + "\r\nw=" + kHyo + "\r\n"},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(SetIniValue(c.before, c.section, c.key, c.value), c.after) << c.what;
  }
}

TEST(IniTextTest, WhatIsWrittenReadsBackTrimmedAndUnquoted) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},       {"plain", "plain"}, {kHyo + "\\" + kHyphen, kHyo + "\\" + kHyphen},
      {"a=b", "a=b"}, {"  x  ", "x"},     {"\"q\"", "q"},
  };
  for (const auto& [written, read] : cases) {
    const std::string text = SetIniValue("[A]\r\nx=0\r\n", "A", "k", written);
    EXPECT_EQ(FindIniValue(text, "a", "K"), read) << written;
  }
}

class IniProfilesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  IniProfiles profiles;
};

TEST_F(IniProfilesTest, AMissingFileReadsAsAbsentAndIsCreatedByAWrite) {
  const std::string path = folder.Path("new.ini");
  EXPECT_EQ(profiles.Read(path, "S", "k"), std::nullopt);
  ASSERT_TRUE(profiles.Write(path, "S", "k", kHyo).written);
  EXPECT_EQ(folder.Read("new.ini"), "[S]\r\nk=" + kHyo + "\r\n");
  EXPECT_EQ(profiles.Read(path, "s", "K"), kHyo);
}

// Reads between changes share one reading of the file, but what another program writes, even a
// text of the same length, is seen by the next read.
TEST_F(IniProfilesTest, AFileChangedByAnotherProgramIsReadAgain) {
  const std::string path = folder.Path("shared.ini");
  folder.Write("shared.ini", "[S]\r\nk=1\r\n");
  EXPECT_EQ(profiles.Read(path, "S", "k"), "1");
  folder.Write("shared.ini.new", "[S]\r\nk=2\r\n");
  std::filesystem::rename(folder.Path("shared.ini.new"), path);
  EXPECT_EQ(profiles.Read(path, "S", "k"), "2");
  std::filesystem::remove(path);
  EXPECT_EQ(profiles.Read(path, "S", "k"), std::nullopt);
}

TEST_F(IniProfilesTest, AWriteKeepsEveryOtherByteAndLeavesNoTemporaryFile) {
  const std::string other = std::string("x=1\n[B]\r\nz=") + '\0' + kHyo + "\n\r\n;end";
  folder.Write("a.ini", "[A]\r\ny=old\r\n" + other);
  ASSERT_TRUE(profiles.Write(folder.Path("a.ini"), "A", "y", "new").written);
  EXPECT_EQ(folder.Read("a.ini"), "[A]\r\ny=new\r\n" + other);
  EXPECT_EQ(folder.Entries(), 1u);
}

TEST_F(IniProfilesTest, AWriteKeepsThePermissionsAndTheSymbolicLink) {
  folder.Write("real.ini", "[A]\r\nx=1\r\n");
  ASSERT_EQ(::chmod(folder.Path("real.ini").c_str(), 0640), 0);
  std::filesystem::create_symlink(folder.Path("real.ini"), folder.Path("link.ini"));
  ASSERT_TRUE(profiles.Write(folder.Path("link.ini"), "A", "x", "2").written);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.ini")));
  EXPECT_EQ(folder.Read("real.ini"), "[A]\r\nx=2\r\n");
  struct stat status {};
  ASSERT_EQ(::stat(folder.Path("real.ini").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(IniProfilesTest, AWriteThatWouldAddLinesIsRefusedAndChangesNothing) {
  folder.Write("a.ini", "[A]\r\nx=1\r\n");
  const char* breaks[] = {"1\r\n[B]", "1\nevil=1", "1\r"};
  for (const char* value : breaks) {
    EXPECT_FALSE(profiles.Write(folder.Path("a.ini"), "A", "x", value).written) << value;
  }
  EXPECT_FALSE(profiles.Write(folder.Path("a.ini"), "A\r\n[B", "x", "1").written);
  EXPECT_FALSE(profiles.Write(folder.Path("a.ini"), "A", "x\ny", "1").written);
  EXPECT_EQ(folder.Read("a.ini"), "[A]\r\nx=1\r\n");
}

TEST_F(IniProfilesTest, FilesThatCannotBeWrittenAreRefusedWithTheSystemsReason) {
  std::filesystem::create_directory(folder.Path("dir.ini"));
  EXPECT_EQ(profiles.Read(folder.Path("dir.ini"), "A", "x"), std::nullopt);
  const WriteOutcome onFolder = profiles.Write(folder.Path("dir.ini"), "A", "x", "1");
  EXPECT_FALSE(onFolder.written);
  EXPECT_EQ(onFolder.error, "Is a directory");
  const WriteOutcome noFolder = profiles.Write(folder.Path("no/such/folder.ini"), "A", "x", "1");
  EXPECT_FALSE(noFolder.written);
  EXPECT_EQ(noFolder.error, "No such file or directory");
}

// Names reach the kernel as UTF-8 with "\" between folders; a bare name is in the current folder.
TEST_F(IniProfilesTest, NamesAreShiftJisWithEitherSeparator) {
  std::filesystem::create_directory(folder.Path("sub"));
  ASSERT_TRUE(profiles.Write(folder.Folder() + "sub\\" + kHyo + ".ini", "A", "x", "1").written);
  EXPECT_EQ(folder.Read("sub/表.ini"), "[A]\r\nx=1\r\n");
  EXPECT_EQ(profiles.Read(folder.Folder() + "sub/" + kHyo + ".ini", "A", "x"), "1");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path("sub"));
  EXPECT_EQ(profiles.Read(kHyo + ".ini", "A", "x"), "1");
  std::filesystem::current_path(before);
}

// Another process rewrites the file in place, keeping its size, between two reads in the same
// tick of the file system's clock: the second read still sees the change.
TEST_F(IniProfilesTest, AChangeInPlaceByAnotherProcessIsSeenAtOnce) {
  const std::string path = folder.Path("shared.ini");
  for (char value = '1'; value <= '5'; ++value) {
    const std::string text = std::string("[S]\r\nk=") + value + "\r\n";
    const pid_t child = ::fork();
    if (child == 0) {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
      _exit(fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size())
                ? 0
                : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(profiles.Read(path, "S", "k"), std::string(1, value));
  }
}

}  // namespace
}  // namespace wrenly::platform::posix
