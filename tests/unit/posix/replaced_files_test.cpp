// Files replaced whole on POSIX: what a staged file leaves before and after it is put in place,
// second names given over existing files, and the temporaries of ended writers removed by the
// next write of the same file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/posix/posix_system.h"
#include "temp_folder.h"

namespace wrenly::platform::posix {
namespace {

using wrenly::test::TempFolder;

class ReplacedFilesTest : public ::testing::Test {
 protected:
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Folder())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  TempFolder folder;
  PosixSystem system;
};

// A process that has ended and been reaped: its id belongs to no one.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(ReplacedFilesTest, AStagedFileHasNoNameUntilItIsPutInPlace) {
  folder.Write("Wrenly.MAC", "old");
  {
    const Staging dropped = system.StageFile(folder.Path("Wrenly.MAC"), "dropped");
    ASSERT_NE(dropped.file, nullptr) << dropped.error;
  }
  EXPECT_EQ(Names(), std::set<std::string>{"Wrenly.MAC"});
  EXPECT_EQ(folder.Read("Wrenly.MAC"), "old");

  const Staging staged = system.StageFile(folder.Path("Wrenly.MAC"), "new");
  ASSERT_NE(staged.file, nullptr) << staged.error;
  EXPECT_EQ(Names(), std::set<std::string>{"Wrenly.MAC"});  // killed now, nothing is left
  EXPECT_EQ(folder.Read("Wrenly.MAC"), "old");
  EXPECT_TRUE(staged.file->PutInPlace().written);
  EXPECT_EQ(Names(), std::set<std::string>{"Wrenly.MAC"});
  EXPECT_EQ(folder.Read("Wrenly.MAC"), "new");
}

TEST_F(ReplacedFilesTest, ALinkOverReplacesTheFileAndKeepsItsSource) {
  folder.Write("Wrenly.MAC", "newest");
  folder.Write("Wrenly.MAC001", "older");
  ASSERT_TRUE(system.files().LinkOver(folder.Path("Wrenly.MAC"), folder.Path("Wrenly.MAC001")));
  EXPECT_EQ(folder.Read("Wrenly.MAC"), "newest");
  EXPECT_EQ(folder.Read("Wrenly.MAC001"), "newest");
  // Both names already one file, as a recorder killed in the middle of a save leaves them: the
  // rename does nothing, and its temporary name must go all the same.
  ASSERT_TRUE(system.files().LinkOver(folder.Path("Wrenly.MAC"), folder.Path("Wrenly.MAC001")));
  EXPECT_EQ(Names(), (std::set<std::string>{"Wrenly.MAC", "Wrenly.MAC001"}));
  EXPECT_FALSE(system.files().LinkOver(folder.Path("missing"), folder.Path("Wrenly.MAC001")));
  EXPECT_EQ(folder.Read("Wrenly.MAC001"), "newest");
}

// A Wrenly.MAC that is a symbolic link: the backup keeps the text it pointed to when the new
// text then replaces that file.
TEST_F(ReplacedFilesTest, ALinkOverASymbolicLinkNamesTheFileItPointsTo) {
  folder.Write("kept.MAC", "old");
  ASSERT_EQ(::symlink("kept.MAC", folder.Path("Wrenly.MAC").c_str()), 0);
  ASSERT_TRUE(system.files().LinkOver(folder.Path("Wrenly.MAC"), folder.Path("Wrenly.MAC001")));
  EXPECT_FALSE(std::filesystem::is_symlink(folder.Path("Wrenly.MAC001")));
  ASSERT_TRUE(system.WriteFile(folder.Path("Wrenly.MAC"), "new").written);
  EXPECT_EQ(folder.Read("Wrenly.MAC001"), "old");
  EXPECT_EQ(folder.Read("Wrenly.MAC"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("Wrenly.MAC")));
}

TEST_F(ReplacedFilesTest, TheNextWriteOfAFileRemovesTheTemporariesOfItsEndedWriters) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string living = std::to_string(::getppid());
  const std::string own = std::to_string(::getpid());
  const struct {
    std::string name;
    bool kept;
  } cases[] = {
      {".t.ini.tmp" + ended + "-0", false},
      {".t.ini.tmp" + ended + "-12", false},
      {".t.ini.tmp" + living + "-0", true},     // its writer may still put it in place
      {".t.ini.tmp" + own + "-5", true},        // this process's own
      {".u.ini.tmp" + ended + "-0", true},      // another file's: its own next write decides
      {".t.ini.tmp" + ended + "-0.bak", true},  // no temporary name
      {".t.ini.tmp" + ended, true},
      {"t.ini.tmp" + ended + "-0", true},
  };
  folder.Write("t.ini", "[S]\r\nk=1\r\n");
  for (const auto& c : cases) folder.Write(c.name, "left behind");
  ASSERT_TRUE(system.profiles().Write(folder.Path("t.ini"), "S", "k", "2").written);
  const std::set<std::string> names = Names();
  for (const auto& c : cases) EXPECT_EQ(names.count(c.name), c.kept ? 1u : 0u) << c.name;
  EXPECT_EQ(folder.Read("t.ini"), "[S]\r\nk=2\r\n");
}

}  // namespace
}  // namespace wrenly::platform::posix
