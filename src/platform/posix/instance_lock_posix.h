// The single-instance lock on POSIX: a lock file held with flock, which the kernel releases when
// the holding process ends in any way, a crash or SIGKILL included.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace wrenly::platform::posix {

// $XDG_RUNTIME_DIR, or /tmp/wrenly-<uid>/ (made with mode 0700) when that is unset; ends in "/".
// nullopt (the reason on stderr) when the /tmp folder is not the user's own: whoever made it
// could hold or remove the lock.
std::optional<std::string> LockFolder();

// The lock's file name: each run of "/" and blanks becomes one "_" ("wrenly /tsr" gives
// "wrenly_tsr.lock"), so no name can reach outside the lock folder.
std::string LockFileName(std::string_view name);

bool LockFileHeld(std::string_view name);

// nullptr when another holder has the lock, or when the lock file cannot be made (the reason then
// goes to stderr, since the caller can only tell the user that the lock is taken).
std::unique_ptr<InstanceLock> TakeLockFile(std::string_view name);

}  // namespace wrenly::platform::posix
