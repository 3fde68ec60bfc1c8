// The single-instance lock on Windows: a named mutex of the user's session, which the system
// removes when the last handle to it closes, so also when its holder dies in any way.
#pragma once

#include <memory>
#include <string_view>

#include "platform/system.h"

namespace wrenly::platform::win32 {

// True while a mutex of that name exists, also one this process may not open.
bool MutexHeld(std::string_view name);

// Creates the mutex, unowned, for the life of the returned object; nullptr when it exists
// already, or when it cannot be made (the reason then goes to stderr, since the caller can only
// tell the user that the lock is taken).
std::unique_ptr<InstanceLock> TakeMutex(std::string_view name);

}  // namespace wrenly::platform::win32
