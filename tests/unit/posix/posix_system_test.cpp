// The POSIX system services: whole files, file tests and the program folder.
#include "platform/posix/posix_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/text/encoding.h"
#include "temp_folder.h"

namespace wrenly::platform::posix {
namespace {

using wrenly::test::TempFolder;

class PosixSystemTest : public ::testing::Test {
 protected:
  TempFolder folder;
  PosixSystem system;
};

// The name reaches the kernel in UTF-8; its trail byte 0x5C is no folder separator.
TEST_F(PosixSystemTest, ReadsEveryByteOfAFileNamedInShiftJis) {
  const std::string name = text::Sjis("表.txt");
  const std::string bytes = std::string("a\r\nb\0c\x1A", 7) + text::Sjis("表");
  folder.Write("表.txt", bytes);
  const FileContents contents = system.ReadFile(folder.Path(name));
  EXPECT_TRUE(contents.exists);
  EXPECT_TRUE(contents.read);
  EXPECT_EQ(contents.bytes, bytes);
  EXPECT_TRUE(system.FileExists(folder.Path(name)));
}

TEST_F(PosixSystemTest, TellsAMissingFileFromARefusedOne) {
  folder.Write("file", "x");
  std::filesystem::create_directory(folder.Path("dir"));
  struct Case {
    const char* name;
    bool exists;
  };
  const Case cases[] = {{"missing", false}, {"file/below", false}, {"dir", true}};
  for (const Case& c : cases) {
    const FileContents contents = system.ReadFile(folder.Path(c.name));
    EXPECT_EQ(contents.exists, c.exists) << c.name;
    EXPECT_FALSE(contents.read) << c.name;
    EXPECT_EQ(contents.error.empty(), !c.exists) << c.name;
    EXPECT_FALSE(system.FileExists(folder.Path(c.name))) << c.name;
  }
}

// Pipes and character devices are read as streams to their end, not refused; one that never
// ends is refused once it has given more than any macro could be.
TEST_F(PosixSystemTest, ReadsPipesAndDevicesAsStreams) {
  const FileContents empty = system.ReadFile("/dev/null");
  EXPECT_TRUE(empty.read);
  EXPECT_EQ(empty.bytes, "");

  const std::string fifo = folder.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const FileContents unwritten = system.ReadFile(fifo);  // no writer: nothing to wait for
  EXPECT_TRUE(unwritten.read);
  EXPECT_EQ(unwritten.bytes, "");
  // A reader keeps the pipe and what was written to it after the writer has gone.
  const int keeper = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "KEY a\r\n", 7), 7);
  ::close(writer);
  const FileContents written = system.ReadFile(fifo);
  ::close(keeper);
  EXPECT_TRUE(written.read);
  EXPECT_EQ(written.bytes, "KEY a\r\n");

  const FileContents endless = system.ReadFile("/dev/zero");
  EXPECT_TRUE(endless.exists);
  EXPECT_FALSE(endless.read);
  EXPECT_FALSE(endless.error.empty());
}

// Permissions do not bind the superuser, as whom the tests may run: the read is made by a child
// that has become an ordinary user, and tells by its exit code what it found.
TEST_F(PosixSystemTest, ReportsAFileItMayNotRead) {
  folder.Write("secret", "x");
  ASSERT_EQ(::chmod(folder.Path("secret").c_str(), 0), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    const FileContents contents = PosixSystem().ReadFile(folder.Path("secret"));
    ::_exit(!contents.exists ? 4 : contents.read ? 5 : contents.error.empty() ? 6 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "3: could not become an ordinary user; 4: the file was not seen; 5: it was read; "
         "6: no reason was given";
}

// A written file takes the place of the old one whole: through a link the link's target is
// replaced, the old file's permissions stay, nothing is left beside it, and a folder in the way
// is refused and left as it was.
TEST_F(PosixSystemTest, AWrittenFileReplacesTheOldOneWhole) {
  folder.Write("shot.bmp", "old contents");
  ASSERT_EQ(::chmod(folder.Path("shot.bmp").c_str(), 0640), 0);
  ASSERT_EQ(::symlink("shot.bmp", folder.Path("link.bmp").c_str()), 0);
  std::filesystem::create_directory(folder.Path("dir.bmp"));
  folder.Write("dir.bmp/inside", "x");

  EXPECT_TRUE(system.WriteFile(folder.Path("shot.bmp"), "new").error.empty());
  EXPECT_TRUE(system.WriteFile(folder.Path("link.bmp"), "newer").error.empty());
  EXPECT_TRUE(system.WriteFile(folder.Path("fresh.bmp"), "first").error.empty());
  EXPECT_FALSE(system.WriteFile(folder.Path("dir.bmp"), "no").error.empty());

  EXPECT_EQ(folder.Read("shot.bmp"), "newer");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.bmp")));
  EXPECT_EQ(folder.Read("fresh.bmp"), "first");
  EXPECT_EQ(folder.Read("dir.bmp/inside"), "x");
  struct stat status {};
  ASSERT_EQ(::stat(folder.Path("shot.bmp").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Entries(), 4u);  // shot.bmp, link.bmp, fresh.bmp and dir.bmp: no temporary files
}

TEST_F(PosixSystemTest, TheProgramFolderHoldsTheRunningProgram) {
  const std::string programFolder = system.ProgramFolder();
  ASSERT_FALSE(programFolder.empty());
  EXPECT_EQ(programFolder.back(), '/');
  EXPECT_TRUE(system.FileExists(programFolder + "unit_tests"));
}

}  // namespace
}  // namespace wrenly::platform::posix
