// The instance lock on Windows: a named mutex, seen by this process and by a second one.
#include "platform/win32/os/instance_lock_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "child_process.h"
#include "common/text/encoding.h"
#include "platform/win32/os/win32_system.h"

namespace wrenly::platform::win32 {
namespace {

using test::ProbeProgram;
using test::RunProgram;

// A name of this test run only, with a double-byte character whose trail byte is "\", which a
// mutex name must not take for a namespace's separator.
std::string LockName() {
  return text::Sjis("wrenly 表 /test ") + std::to_string(GetCurrentProcessId());
}

TEST(InstanceLockWin32Test, IsHeldFromTakingUntilReleased) {
  Win32System system;
  const std::string name = LockName();
  EXPECT_FALSE(system.LockHeld(name));
  auto lock = system.TakeLock(name);
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(system.LockHeld(name));
  EXPECT_EQ(system.TakeLock(name), nullptr);
  lock.reset();
  EXPECT_FALSE(system.LockHeld(name));
  EXPECT_NE(system.TakeLock(name), nullptr);
}

TEST(InstanceLockWin32Test, ASecondProcessSeesItAndItsEndFreesIt) {
  Win32System system;
  const std::string name = LockName();
  const std::string quotedName = " \"" + name + "\"";
  EXPECT_EQ(RunProgram(ProbeProgram(), "lock-held" + quotedName), 0);
  auto lock = system.TakeLock(name);
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(RunProgram(ProbeProgram(), "lock-held" + quotedName), 1);
  EXPECT_EQ(RunProgram(ProbeProgram(), "take-lock" + quotedName), 1);
  lock.reset();
  // The probe ends holding the lock; its end releases it.
  EXPECT_EQ(RunProgram(ProbeProgram(), "take-lock" + quotedName), 0);
  EXPECT_FALSE(system.LockHeld(name));
}

}  // namespace
}  // namespace wrenly::platform::win32
