// Files, folders, the environment and the current folder of the POSIX layer, on real files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/text/encoding.h"
#include "platform/native_system.h"
#include "platform/posix/posix_system.h"
#include "platform/posix/stop_signals.h"
#include "temp_folder.h"

namespace wrenly::platform::posix {
namespace {

using text::Sjis;
using wrenly::test::TempFolder;

class PosixFilesTest : public ::testing::Test {
 protected:
  std::string Path(std::string_view name) const { return folder.Path(name); }
  std::string Read(std::string_view name) const { return folder.Read(name); }

  TempFolder folder;
  PosixSystem system;
  Files& files = system.files();
};

std::string ReadAll(OpenFile& file) {
  std::string bytes;
  char buffer[7];  // small, so that a read gives a part
  while (const std::optional<std::size_t> count = file.Read(buffer, sizeof buffer)) {
    if (*count == 0) break;
    bytes.append(buffer, *count);
  }
  return bytes;
}

TEST_F(PosixFilesTest, OpensForReadingWritingAndAppending) {
  FileOpening missing = files.Open(Path("none.txt"), FileMode::Read);
  EXPECT_EQ(missing.file, nullptr);
  EXPECT_TRUE(missing.missing);

  FileOpening written = files.Open(Path("a.txt"), FileMode::Write);
  ASSERT_NE(written.file, nullptr);
  EXPECT_TRUE(written.file->Write("one\r\n"));
  EXPECT_TRUE(written.file->Close());
  FileOpening appended = files.Open(Path("a.txt"), FileMode::Append);
  ASSERT_NE(appended.file, nullptr);
  EXPECT_TRUE(appended.file->Write("two\r\n"));
  appended.file.reset();  // closed by its owner
  EXPECT_EQ(Read("a.txt"), "one\r\ntwo\r\n");

  FileOpening read = files.Open(Path("a.txt"), FileMode::Read);
  ASSERT_NE(read.file, nullptr);
  EXPECT_EQ(ReadAll(*read.file), "one\r\ntwo\r\n");
  EXPECT_FALSE(read.file->Write("x"));  // opened for reading only
  EXPECT_EQ(read.file->Error(), "Bad file descriptor");

  FileOpening emptied = files.Open(Path("a.txt"), FileMode::Write);
  ASSERT_NE(emptied.file, nullptr);
  emptied.file.reset();
  EXPECT_EQ(Read("a.txt"), "");
}

TEST_F(PosixFilesTest, RefusesFoldersAndMissingFoldersWithTheSystemsReason) {
  std::filesystem::create_directory(Path("dir"));
  for (const FileMode mode : {FileMode::Read, FileMode::Write, FileMode::Append}) {
    const FileOpening folderOpening = files.Open(Path("dir"), mode);
    EXPECT_EQ(folderOpening.file, nullptr);
    EXPECT_FALSE(folderOpening.missing);
    EXPECT_EQ(folderOpening.error, "Is a directory");
  }
  const FileOpening noFolder = files.Open(Path("no/such.txt"), FileMode::Write);
  EXPECT_EQ(noFolder.file, nullptr);
  EXPECT_EQ(noFolder.error, "No such file or directory");
}

// A FIFO without a writer reads as empty, and one without a reader cannot be written: neither
// open waits for the other end.
TEST_F(PosixFilesTest, PipesOpenWithoutWaitingForTheOtherEnd) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  FileOpening reading = files.Open(Path("fifo"), FileMode::Read);
  ASSERT_NE(reading.file, nullptr);
  char byte;
  EXPECT_EQ(reading.file->Read(&byte, 1), std::optional<std::size_t>(0));
  reading.file.reset();
  const FileOpening writing = files.Open(Path("fifo"), FileMode::Write);
  EXPECT_EQ(writing.file, nullptr);
  EXPECT_EQ(writing.error, "No such device or address");
}

// A stop that came just before a read of a pipe began ends the read that would wait, both of a
// numbered file and of a whole file; what the pipe holds is still read. In a child process, as
// the request stays for the process's life; a read that waits on is ended by the alarm.
TEST_F(PosixFilesTest, AStopEndsAReadThatWouldWaitOnAPipe) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  EXPECT_EXIT(
      {
        ::alarm(10);
        CatchStopSignals();
        const int writer = ::open(Path("fifo").c_str(), O_RDWR);
        FileOpening reading = files.Open(Path("fifo"), FileMode::Read);
        if (writer < 0 || reading.file == nullptr || ::write(writer, "x", 1) != 1) std::_Exit(2);
        ::raise(SIGTERM);
        char byte = 0;
        const bool held = reading.file->Read(&byte, 1) == std::optional<std::size_t>(1);
        const bool ended = !reading.file->Read(&byte, 1) && !system.ReadFile(Path("fifo")).read;
        std::_Exit(held && ended ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A file the system lets grow only so far (here a limit on file sizes, as a full disk): the
// write that does not fit is taken back whole, so the file never ends in a part of it.
TEST_F(PosixFilesTest, ARefusedWriteLeavesNoPartOfItInTheFile) {
  const auto writeTwoLinesWhereOneFits = [this] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 10;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    FileOpening opening = files.Open(Path("full.txt"), FileMode::Write);
    const bool first = opening.file->Write("12345\r\n");
    const bool second = opening.file->Write("67890\r\n");
    return first && !second && opening.file->Error() == "File too large";
  };
  EXPECT_EXIT(std::_Exit(writeTwoLinesWhereOneFits() ? 0 : 1), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Read("full.txt"), "12345\r\n");
}

TEST_F(PosixFilesTest, TheDirectorySearchFindsTheFirstNameInByteOrder) {
  folder.Write("b.txt", "bb");
  folder.Write("a.txt", "a");
  folder.Write("表.dat", "xyz");
  std::filesystem::create_directory(Path("a.dir"));
  struct Case {
    std::string pattern;
    bool found;
    bool isFolder;
    std::uint64_t size;
  };
  const Case cases[] = {
      {Path("a.txt"), true, false, 1},
      {Path("*.txt"), true, false, 1},
      {Path("?.txt"), true, false, 1},
      {Path("a.*"), true, true, 0},  // "a.dir" sorts before "a.txt"
      {Path("*"), true, true, 0},    // "." comes first, as in a Windows search
      {folder.Folder() + Sjis("表.*"), true, false, 3},
      {folder.Folder() + Sjis("?.dat"), true, false, 3},
      {folder.Folder() + "*.TXT", false, false, 0},
      {Path("*.none"), false, false, 0},
      {Path("no/*.txt"), false, false, 0},
      {Path("a.dir"), true, true, 0},
  };
  for (const Case& c : cases) {
    const std::optional<DirectoryEntry> entry = files.FindFirst(c.pattern);
    ASSERT_EQ(entry.has_value(), c.found) << c.pattern;
    if (!entry) continue;
    EXPECT_EQ(entry->folder, c.isFolder) << c.pattern;
    if (!entry->folder) {
      EXPECT_EQ(entry->size, c.size) << c.pattern;
    }
  }
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Folder());
  EXPECT_TRUE(files.FindFirst("b.t?t").has_value());  // the current folder
  std::filesystem::current_path(before);
}

TEST_F(PosixFilesTest, CopiesNeverOverwriteUnaskedAndKeepTheSourcesAttributes) {
  folder.Write("src.txt", "source");
  ASSERT_EQ(::chmod(Path("src.txt").c_str(), 0640), 0);
  const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, Path("src.txt").c_str(), times, 0), 0);

  EXPECT_EQ(files.Copy(Path("src.txt"), Path("dst.txt"), false), CopyOutcome::Copied);
  EXPECT_EQ(Read("dst.txt"), "source");
  struct stat copied {};
  ASSERT_EQ(::stat(Path("dst.txt").c_str(), &copied), 0);
  EXPECT_EQ(copied.st_mode & 07777, 0640u);
  EXPECT_EQ(copied.st_mtim.tv_sec, 1000000000);

  folder.Write("dst.txt", "old");
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("dst.txt"), false), CopyOutcome::Refused);
  EXPECT_EQ(Read("dst.txt"), "old");
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("dst.txt"), true), CopyOutcome::Copied);
  EXPECT_EQ(Read("dst.txt"), "source");

  EXPECT_EQ(files.Copy(Path("none.txt"), Path("x.txt"), true), CopyOutcome::Refused);
  std::filesystem::create_directory(Path("dir"));
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("dir"), true), CopyOutcome::Refused);
  EXPECT_EQ(files.Copy(Path("dir"), Path("y.txt"), true), CopyOutcome::Refused);
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("no/z.txt"), true), CopyOutcome::Refused);
  EXPECT_EQ(folder.Entries(), 3u);  // src.txt, dst.txt, dir: no copy left half made
}

TEST_F(PosixFilesTest, ACopyOntoItselfUnderAnyNameIsRefusedAndLosesNothing) {
  folder.Write("src.txt", "keep me");
  std::filesystem::create_hard_link(Path("src.txt"), Path("hard.txt"));
  std::filesystem::create_symlink(Path("src.txt"), Path("soft.txt"));
  for (const char* name : {"src.txt", "hard.txt", "soft.txt"}) {
    EXPECT_EQ(files.Copy(Path("src.txt"), Path(name), true), CopyOutcome::OntoItself) << name;
  }
  EXPECT_EQ(files.Copy(Path("src.txt"), Path("src.txt"), false), CopyOutcome::Refused);
  EXPECT_EQ(Read("src.txt"), "keep me");
}

TEST_F(PosixFilesTest, MovesNeverReplaceAFile) {
  folder.Write("a.txt", "a");
  folder.Write("b.txt", "b");
  EXPECT_FALSE(files.Move(Path("a.txt"), Path("b.txt")));
  EXPECT_EQ(Read("b.txt"), "b");
  EXPECT_TRUE(files.Move(Path("a.txt"), Path("c.txt")));
  EXPECT_EQ(Read("c.txt"), "a");
  EXPECT_FALSE(std::filesystem::exists(Path("a.txt")));
  std::filesystem::create_directory(Path("d1"));
  EXPECT_TRUE(files.Move(Path("d1"), Path("d2")));
  EXPECT_TRUE(std::filesystem::is_directory(Path("d2")));
  EXPECT_FALSE(files.Move(Path("none"), Path("n2")));
}

TEST_F(PosixFilesTest, FoldersAreMadeAndRemovedOneLevelAtATime) {
  EXPECT_TRUE(files.CreateFolder(Path("d")));
  EXPECT_FALSE(files.CreateFolder(Path("d")));
  EXPECT_FALSE(files.CreateFolder(Path("x/y")));  // the parent must exist
  EXPECT_TRUE(files.FolderExists(Path("d")));
  EXPECT_TRUE(files.FolderExists(folder.Folder() + "d\\"));
  folder.Write("d/f.txt", "f");
  EXPECT_FALSE(files.FolderExists(Path("d/f.txt")));
  EXPECT_FALSE(files.RemoveFolder(Path("d")));  // not empty
  EXPECT_FALSE(files.Delete(Path("d")));        // a folder is no file
  EXPECT_TRUE(files.Delete(Path("d/f.txt")));
  EXPECT_FALSE(files.Delete(Path("d/f.txt")));
  EXPECT_TRUE(files.RemoveFolder(Path("d")));
  EXPECT_FALSE(files.FolderExists(Path("d")));
}

TEST_F(PosixFilesTest, EnvironmentValuesComeWholeAndInShiftJis) {
  const std::string longValue(5000, 'v');
  ::setenv("WRENLY_TEST_LONG", longValue.c_str(), 1);
  ::setenv("WRENLY_TEST_KANJI", "表", 1);
  ::setenv("WRENLY_TEST_EMPTY", "", 1);
  EXPECT_EQ(system.EnvironmentVariable("WRENLY_TEST_LONG"), longValue);
  EXPECT_EQ(system.EnvironmentVariable("WRENLY_TEST_KANJI"), Sjis("表"));
  EXPECT_EQ(system.EnvironmentVariable("WRENLY_TEST_EMPTY"), "");
  EXPECT_EQ(system.EnvironmentVariable("WRENLY_TEST_NONE"), std::nullopt);
}

TEST_F(PosixFilesTest, FolderNamesFromTheKernelAreShiftJis) {
  std::filesystem::create_directory(Path("表"));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(Path("表"));
  const std::string current = system.CurrentFolder();
  std::filesystem::current_path(before);
  EXPECT_TRUE(current.ends_with(Sjis("/表"))) << current;
}

TEST(ProgramArgumentsTest, ArrivesInShiftJisOrAsTheirBytes) {
  char name[] = "wrenly";
  char file[] = "-FILE=表.mac";
  char bytes[] = "\xff";
  char* argv[] = {name, file, bytes};
  EXPECT_EQ(ProgramArguments(3, argv), (std::vector<std::string>{Sjis("-FILE=表.mac"), "\xff"}));
}

}  // namespace
}  // namespace wrenly::platform::posix
