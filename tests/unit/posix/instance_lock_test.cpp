// The single-instance lock: held while its object lives, freed by the kernel when its holder dies.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/posix/instance_lock_posix.h"
#include "platform/posix/posix_system.h"
#include "temp_folder.h"

extern char** environ;

namespace wrenly::platform::posix {
namespace {

using wrenly::test::TempFolder;

// Each test process gets its own runtime folder and lock name, so tests may run side by side.
class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) savedRuntime_ = old;
    ::setenv("XDG_RUNTIME_DIR", runtime_.Folder().c_str(), 1);
  }
  void TearDown() override {
    if (savedRuntime_) {
      ::setenv("XDG_RUNTIME_DIR", savedRuntime_->c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
  }

  // A process that takes the lock and waits to be killed; returns once the lock is taken.
  pid_t StartHolder() {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      const auto lock = system.TakeLock(name);
      const char answer = lock ? 'y' : 'n';
      if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
      while (true) ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    EXPECT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(answer, 'y');
    return child;
  }

  TempFolder runtime_;
  std::optional<std::string> savedRuntime_;
  PosixSystem system;
  const std::string name = "wrenly test/" + std::to_string(::getpid());
};

TEST_F(InstanceLockTest, IsHeldForTheLifeOfItsObject) {
  EXPECT_FALSE(system.LockHeld(name));
  auto lock = system.TakeLock(name);
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(system.LockHeld(name));
  EXPECT_EQ(system.TakeLock(name), nullptr);
  EXPECT_TRUE(system.LockHeld(name)) << "a refused second take must not release the first";
  lock.reset();
  EXPECT_FALSE(system.LockHeld(name));
  EXPECT_NE(system.TakeLock(name), nullptr);
}

TEST_F(InstanceLockTest, NamesItsFileAfterTheLock) {
  const auto lock = system.TakeLock("wrenly /tsr");
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(std::filesystem::is_regular_file(runtime_.Path("wrenly_tsr.lock")));
}

TEST_F(InstanceLockTest, IsFreeAgainWhenItsHolderIsKilled) {
  const pid_t holder = StartHolder();
  EXPECT_TRUE(system.LockHeld(name));
  EXPECT_EQ(system.TakeLock(name), nullptr);
  ASSERT_EQ(::kill(holder, SIGKILL), 0);
  ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
  EXPECT_FALSE(system.LockHeld(name));
  EXPECT_NE(system.TakeLock(name), nullptr);
}

TEST_F(InstanceLockTest, AProgramStartedByTheHolderDoesNotKeepIt) {
  auto lock = system.TakeLock(name);
  ASSERT_NE(lock, nullptr);
  pid_t sleeper = 0;
  char program[] = "sleep";
  char seconds[] = "30";
  char* argv[] = {program, seconds, nullptr};
  ASSERT_EQ(::posix_spawnp(&sleeper, "sleep", nullptr, nullptr, argv, environ), 0);
  lock.reset();
  EXPECT_FALSE(system.LockHeld(name));
  ::kill(sleeper, SIGKILL);
  ::waitpid(sleeper, nullptr, 0);
}

TEST_F(InstanceLockTest, WithoutARuntimeFolderUsesAPrivateOneInTmp) {
  ::unsetenv("XDG_RUNTIME_DIR");
  const auto lock = system.TakeLock(name);
  ASSERT_NE(lock, nullptr);
  const std::string folder = "/tmp/wrenly-" + std::to_string(::getuid());
  struct stat status {};
  ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_TRUE(std::filesystem::exists(folder + "/" + LockFileName(name)));
  std::filesystem::remove(folder + "/" + LockFileName(name));
}

}  // namespace
}  // namespace wrenly::platform::posix
