// INI files through the system's profile functions: what is written is read back, with their
// rules for names, quotes and bare file names, and Shift-JIS bytes kept exact on a Japanese
// system (ANSI code page 932) and on an English one (1252).
#include "platform/win32/os/win32_profiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "common/text/encoding.h"
#include "temp_folder.h"
#include "wide_files.h"

namespace wrenly::platform::win32 {
namespace {

using test::TempFolder;
using text::Sjis;

class Win32ProfilesTest : public ::testing::Test {
 protected:
  std::string Ini() const { return folder.Path("t.ini"); }

  TempFolder folder;
  Win32Profiles profiles;
};

TEST_F(Win32ProfilesTest, ReadsBackWhatWasWritten) {
  EXPECT_EQ(profiles.Read(Ini(), "Options", "top"), std::nullopt);  // no file yet
  ASSERT_TRUE(profiles.Write(Ini(), "Options", "top", "10").written);
  ASSERT_TRUE(profiles.Write(Ini(), "Options", "editor", "").written);
  ASSERT_TRUE(profiles.Write(Ini(), "Other", "top", "20").written);
  ASSERT_TRUE(profiles.Write(Ini(), "options", "TOP", "30").written);  // the same key
  EXPECT_EQ(profiles.Read(Ini(), "Options", "top"), "30");
  EXPECT_EQ(profiles.Read(Ini(), "OPTIONS", "Top"), "30");
  EXPECT_EQ(profiles.Read(Ini(), "Other", "top"), "20");
  EXPECT_EQ(profiles.Read(Ini(), "Options", "editor"), "");  // empty, not absent
  EXPECT_EQ(profiles.Read(Ini(), "Options", "left"), std::nullopt);
  EXPECT_EQ(profiles.Read(Ini(), "Missing", "top"), std::nullopt);
  EXPECT_EQ(folder.Read("t.ini"), "[Options]\r\ntop=30\r\neditor=\r\n[Other]\r\ntop=20\r\n");
}

TEST_F(Win32ProfilesTest, ReadsValuesByTheSystemsRules) {
  folder.Write("t.ini",
               "[S]\r\n"
               "quoted=  \"a b\"  \r\n"
               "half=\"a\r\n"
               "inner=a \"b\" c\r\n"
               "  blanks  =  x  \r\n"
               "first=1\r\n"
               "first=2\r\n"
               "question=?\r\n");
  const struct {
    const char* key;
    std::optional<std::string> value;
  } cases[] = {{"quoted", "a b"}, {"half", "\"a"}, {"inner", "a \"b\" c"},
               {"blanks", "x"},   {"first", "1"},  {"question", "?"}};
  for (const auto& c : cases) EXPECT_EQ(profiles.Read(Ini(), "S", c.key), c.value) << c.key;
}

TEST_F(Win32ProfilesTest, ReadsALongValueWhole) {
  const std::string value(20000, 'v');
  ASSERT_TRUE(profiles.Write(Ini(), "S", "long", value).written);
  EXPECT_EQ(profiles.Read(Ini(), "S", "long"), value);
  for (const std::size_t size : {254u, 255u, 256u, 511u}) {  // about the first buffer's size
    const std::string edge(size, 'e');
    ASSERT_TRUE(profiles.Write(Ini(), "S", "edge", edge).written);
    EXPECT_EQ(profiles.Read(Ini(), "S", "edge"), edge) << size;
  }
}

TEST_F(Win32ProfilesTest, RefusesLineBreaksThatWouldWriteOtherLines) {
  ASSERT_TRUE(profiles.Write(Ini(), "S", "k", "v").written);
  const std::string before = folder.Read("t.ini");
  EXPECT_FALSE(profiles.Write(Ini(), "S", "k", "v\r\n[Evil]").written);
  EXPECT_FALSE(profiles.Write(Ini(), "S", "k\nx", "v").written);
  EXPECT_FALSE(profiles.Write(Ini(), "S]\r\n[T", "k", "v").written);
  EXPECT_EQ(folder.Read("t.ini"), before);
}

TEST_F(Win32ProfilesTest, AFileInAFolderThatDoesNotExistCannotBeWritten) {
  EXPECT_FALSE(profiles.Write(folder.Path("none\\t.ini"), "S", "k", "v").written);
}

// 表 ends in 0x5C, the byte of "\": the name is a character, not a folder.
TEST_F(Win32ProfilesTest, FindsAFileNamedInShiftJis) {
  ASSERT_TRUE(test::MakeFolder(folder.Path(Sjis("表"))));
  const std::string path = folder.Path(Sjis("表\\設定.ini"));
  ASSERT_TRUE(profiles.Write(path, "S", "k", "v").written);
  EXPECT_TRUE(test::Exists(path));
  EXPECT_EQ(profiles.Read(path, "S", "k"), "v");
}

// A name without a folder is a file of the Windows folder, as the profile functions define.
TEST_F(Win32ProfilesTest, ABareNameIsInTheWindowsFolder) {
  const std::string name = "wrenly-test-" + std::to_string(GetCurrentProcessId()) + ".ini";
  wchar_t windows[MAX_PATH];
  ASSERT_GT(GetWindowsDirectoryW(windows, MAX_PATH), 0u);
  const std::filesystem::path inWindows = std::filesystem::path(windows) / name;
  ASSERT_TRUE(profiles.Write(name, "S", "k", "v").written);
  EXPECT_TRUE(std::filesystem::exists(inWindows));
  EXPECT_EQ(profiles.Read(name, "S", "k"), "v");
  std::filesystem::remove(inWindows);
}

// The bytes of the file stay exactly the Shift-JIS ones written and read, names and values.
void ExpectShiftJisBytesKept(const TempFolder& folder, Profiles& profiles) {
  const std::string ini = folder.Path("t.ini");
  const std::string section = Sjis("設定");
  const std::string key = Sjis("表示ソフト");
  const std::string value = Sjis("予定表 ソース");
  ASSERT_TRUE(profiles.Write(ini, section, key, value).written);
  EXPECT_EQ(folder.Read("t.ini"), "[" + section + "]\r\n" + key + "=" + value + "\r\n");
  EXPECT_EQ(profiles.Read(ini, section, key), value);
  folder.Write("t.ini", "[" + section + "]\r\n" + Sjis("ファイル=ソ表\\") + "\r\n");
  EXPECT_EQ(profiles.Read(ini, section, Sjis("ファイル")), Sjis("ソ表\\"));
}

TEST_F(Win32ProfilesTest, KeepsShiftJisBytesOnAnEnglishSystem) {
  ASSERT_EQ(GetACP(), 1252u) << "run with an English locale (LC_ALL=C.UTF-8 under Wine)";
  EXPECT_EQ(ProfileCodePage(), 1252u);
  ExpectShiftJisBytesKept(folder, profiles);
}

TEST_F(Win32ProfilesTest, KeepsShiftJisBytesOnJapaneseSystem) {
  ASSERT_EQ(GetACP(), 932u) << "run with a Japanese locale (LC_ALL=ja_JP.UTF-8 under Wine)";
  EXPECT_EQ(ProfileCodePage(), 932u);
  ExpectShiftJisBytesKept(folder, profiles);
  // Names compare as the characters they are: ア and ヂ differ only in a trail byte's case.
  ASSERT_TRUE(profiles.Write(Ini(), "S", Sjis("ア"), "1").written);
  EXPECT_EQ(profiles.Read(Ini(), "S", Sjis("ヂ")), std::nullopt);
}

}  // namespace
}  // namespace wrenly::platform::win32
