// Files, folders, the environment and the current folder of the Windows layer, on real files
// with Shift-JIS names.
#include "platform/win32/os/files_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "common/text/encoding.h"
#include "platform/win32/os/wide_text.h"
#include "platform/win32/os/win32_system.h"
#include "temp_folder.h"
#include "wide_files.h"

namespace wrenly::platform::win32 {
namespace {

using test::Exists;
using test::MakeFolder;
using test::TempFolder;
using test::WriteFile;
using text::Sjis;

class Win32FilesTest : public ::testing::Test {
 protected:
  std::string Path(std::string_view name) const { return folder.Path(name); }

  TempFolder folder;
  Win32System system;
  Files& files = system.files();
};

std::string ReadAll(OpenFile& file) {
  std::string bytes;
  char buffer[7];
  while (const std::optional<std::size_t> count = file.Read(buffer, sizeof buffer)) {
    if (*count == 0) break;
    bytes.append(buffer, *count);
  }
  return bytes;
}

TEST_F(Win32FilesTest, OpensForReadingWritingAndAppendingByShiftJisNames) {
  ASSERT_TRUE(MakeFolder(Path(Sjis("表"))));
  const std::string name = Path(Sjis("表\\ソ.txt"));  // both end in the byte of "\"
  EXPECT_TRUE(files.Open(name, FileMode::Read).missing);
  FileOpening written = files.Open(name, FileMode::Write);
  ASSERT_NE(written.file, nullptr) << written.error;
  EXPECT_TRUE(written.file->Write("one\r\n"));
  EXPECT_TRUE(written.file->Close());
  FileOpening appended = files.Open(name, FileMode::Append);
  ASSERT_NE(appended.file, nullptr);
  EXPECT_TRUE(appended.file->Write("two\r\n"));
  appended.file.reset();
  FileOpening read = files.Open(name, FileMode::Read);
  ASSERT_NE(read.file, nullptr);
  EXPECT_EQ(ReadAll(*read.file), "one\r\ntwo\r\n");
  EXPECT_FALSE(read.file->Write("x"));
  EXPECT_FALSE(read.file->Error().empty());

  const FileOpening noFolder = files.Open(Path("no\\such.txt"), FileMode::Write);
  EXPECT_EQ(noFolder.file, nullptr);
  EXPECT_FALSE(noFolder.missing);
  EXPECT_FALSE(noFolder.error.empty());
}

TEST_F(Win32FilesTest, TheDirectorySearchAndTheTestsOfFolders) {
  ASSERT_TRUE(WriteFile(Path("a.txt"), "abc"));
  ASSERT_TRUE(MakeFolder(Path(Sjis("表"))));
  const std::optional<DirectoryEntry> file = files.FindFirst(Path("?.TXT"));
  ASSERT_TRUE(file.has_value());
  EXPECT_FALSE(file->folder);
  EXPECT_EQ(file->size, 3u);
  const std::optional<DirectoryEntry> kanji = files.FindFirst(Path(Sjis("表")));
  ASSERT_TRUE(kanji.has_value());
  EXPECT_TRUE(kanji->folder);
  EXPECT_FALSE(files.FindFirst(Path("*.none")).has_value());
  EXPECT_TRUE(files.FolderExists(Path(Sjis("表\\"))));
  EXPECT_FALSE(files.FolderExists(Path("a.txt\\")));
}

TEST_F(Win32FilesTest, CopiesMovesAndFolders) {
  ASSERT_TRUE(WriteFile(Path("src.txt"), "source"));
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("dst.txt"), false), CopyOutcome::Copied);
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("dst.txt"), false), CopyOutcome::Refused);
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("dst.txt"), true), CopyOutcome::Copied);
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("SRC.TXT"), true), CopyOutcome::OntoItself);
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("src.txt"), false), CopyOutcome::Refused);
  EXPECT_EQ(folder.Read("src.txt"), "source");

  EXPECT_FALSE(files.Move(Path("src.txt"), Path("dst.txt")));  // never replaces
  EXPECT_TRUE(files.Move(Path("src.txt"), Path("moved.txt")));
  EXPECT_FALSE(Exists(Path("src.txt")));

  EXPECT_TRUE(files.CreateFolder(Path("d")));
  EXPECT_FALSE(files.CreateFolder(Path("x\\y")));
  EXPECT_FALSE(files.Delete(Path("d")));
  EXPECT_TRUE(files.RemoveFolder(Path("d")));
  EXPECT_TRUE(files.Delete(Path("moved.txt")));
  EXPECT_FALSE(files.Delete(Path("moved.txt")));
}

TEST_F(Win32FilesTest, EnvironmentValuesComeWholeAndTheCurrentFolderInShiftJis) {
  const std::wstring longValue(5000, L'v');
  SetEnvironmentVariableW(L"WRENLY_TEST_LONG", longValue.c_str());
  SetEnvironmentVariableW(L"WRENLY_TEST_KANJI", WideFromSjis(Sjis("表")).c_str());
  EXPECT_EQ(system.EnvironmentVariable("WRENLY_TEST_LONG"), std::string(5000, 'v'));
  EXPECT_EQ(system.EnvironmentVariable("WRENLY_TEST_KANJI"), Sjis("表"));
  EXPECT_EQ(system.EnvironmentVariable("WRENLY_TEST_NONE"), std::nullopt);

  ASSERT_TRUE(MakeFolder(Path(Sjis("表"))));
  wchar_t before[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, before);
  ASSERT_TRUE(SetCurrentDirectoryW(WideFromSjis(Path(Sjis("表"))).c_str()));
  const std::string current = system.CurrentFolder();
  SetCurrentDirectoryW(before);
  EXPECT_TRUE(current.ends_with(Sjis("\\表"))) << current;
}

}  // namespace
}  // namespace wrenly::platform::win32
