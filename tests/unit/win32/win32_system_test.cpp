// The Windows system services: whole files, file tests, the program folder and local time.
#include "platform/win32/os/win32_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "common/text/encoding.h"
#include "platform/win32/os/wide_text.h"
#include "temp_folder.h"
#include "wide_files.h"

namespace wrenly::platform::win32 {
namespace {

using test::Exists;
using test::MakeFolder;
using test::TempFolder;
using test::WriteFile;
using text::Sjis;

// A folder `levels` deep, made of names whose characters end in the byte of "\"; 24 levels
// reach far beyond MAX_PATH.
std::string MakeDeepFolder(const TempFolder& base, int levels) {
  std::string path = base.Folder();
  for (int level = 0; level < levels; ++level) {
    path += Sjis("表示ソフトの設定フォルダ") + "\\";
    EXPECT_TRUE(MakeFolder(path)) << level;
  }
  return path;
}

class Win32SystemTest : public ::testing::Test {
 protected:
  TempFolder folder;
  Win32System system;
};

TEST_F(Win32SystemTest, ReadsEveryByteOfAFileNamedInShiftJis) {
  // 表 and ソ end in 0x5C, the byte of "\": the names are characters, not folders.
  ASSERT_TRUE(MakeFolder(folder.Path(Sjis("表"))));
  const std::string path = folder.Path(Sjis("表\\ソ.txt"));
  const std::string bytes = std::string("a\r\nb\0c\x1A", 7) + Sjis("表");
  ASSERT_TRUE(WriteFile(path, bytes));
  const FileContents contents = system.ReadFile(path);
  EXPECT_TRUE(contents.exists);
  EXPECT_TRUE(contents.read);
  EXPECT_EQ(contents.bytes, bytes);
  EXPECT_TRUE(system.FileExists(path));
  EXPECT_TRUE(system.FileExists(folder.Path(Sjis("表/ソ.txt"))));  // "/" separates as well
}

TEST_F(Win32SystemTest, TellsAMissingFileFromARefusedOne) {
  folder.Write("file", "x");
  std::filesystem::create_directory(folder.Path("dir"));
  struct Case {
    std::string path;
    bool exists;
  };
  const Case cases[] = {{folder.Path("missing"), false},
                        {folder.Path("no-folder\\file"), false},
                        {folder.Path("file\\below"), false},
                        {folder.Path("a?b"), false},
                        {"", false},
                        {folder.Path("dir"), true}};
  for (const Case& c : cases) {
    const FileContents contents = system.ReadFile(c.path);
    EXPECT_EQ(contents.exists, c.exists) << c.path;
    EXPECT_FALSE(contents.read) << c.path;
    EXPECT_EQ(contents.error.empty(), !c.exists) << c.path << ": " << contents.error;
    EXPECT_FALSE(system.FileExists(c.path)) << c.path;
  }
}

TEST_F(Win32SystemTest, ReadsAFileDeeperThanMaxPath) {
  const std::string deep = MakeDeepFolder(folder, 24);
  ASSERT_GT(WideFromSjis(deep).size(), 300u);
  ASSERT_TRUE(WriteFile(deep + "a.mac", "KEY a\r\n"));
  const FileContents contents = system.ReadFile(deep + "a.mac");
  EXPECT_TRUE(contents.read) << contents.error;
  EXPECT_EQ(contents.bytes, "KEY a\r\n");
  EXPECT_TRUE(system.FileExists(deep + "a.mac"));
  EXPECT_FALSE(system.FileExists(deep + "b.mac"));
}

TEST_F(Win32SystemTest, ReadsTheNullDeviceAsAnEmptyStream) {
  const FileContents empty = system.ReadFile("NUL");
  EXPECT_TRUE(empty.read) << empty.error;
  EXPECT_EQ(empty.bytes, "");
}

TEST_F(Win32SystemTest, TheProgramFolderHoldsThisProgram) {
  const std::string programFolder = system.ProgramFolder();
  ASSERT_FALSE(programFolder.empty());
  EXPECT_EQ(programFolder.back(), '\\');
  EXPECT_TRUE(system.FileExists(programFolder + "unit_tests.exe")) << programFolder;
}

// A program in folders named in Shift-JIS: the folder is cut at its last real "\", not at a
// trail byte. (Wine cannot start a program deeper than MAX_PATH, so the growing buffer for one
// is not run here.)
TEST_F(Win32SystemTest, TheProgramFolderOfAProgramInShiftJisFolders) {
  const std::string deep = MakeDeepFolder(folder, 10) + Sjis("表");
  ASSERT_TRUE(MakeFolder(deep));
  const std::wstring probe = WideFromSjis(deep + "\\probe.exe");
  ASSERT_TRUE(CopyFileW(test::ProbeProgram().c_str(), probe.c_str(), TRUE));
  const std::string out = folder.Path("folder.txt");
  ASSERT_EQ(test::RunProgram(probe, "program-folder \"" + out + "\""), 0);
  EXPECT_EQ(folder.Read("folder.txt"), deep + "\\");
}

TEST_F(Win32SystemTest, LocalTimeIsTheSystemsLocalTime) {
  LocalDateTime now;
  std::tm expected{};
  // Read again when a second turned in between.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::time_t before = std::time(nullptr);
    now = system.LocalNow();
    localtime_s(&expected, &before);
    if (std::time(nullptr) == before) break;
  }
  EXPECT_EQ(now.year, expected.tm_year + 1900);
  EXPECT_EQ(now.month, expected.tm_mon + 1);
  EXPECT_EQ(now.day, expected.tm_mday);
  EXPECT_EQ(now.dayOfWeek, expected.tm_wday);
  EXPECT_EQ(now.hour, expected.tm_hour);
  EXPECT_EQ(now.minute, expected.tm_min);
  EXPECT_EQ(now.second, expected.tm_sec);
  EXPECT_GE(now.millisecond, 0);
  EXPECT_LT(now.millisecond, 1000);
}

}  // namespace
}  // namespace wrenly::platform::win32
