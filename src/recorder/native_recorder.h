// The recorder's window on the desktop of the system this build is for; CMake picks its
// implementation.
#pragma once

#include "platform/system.h"

namespace wrenly::recorder {

// Opens the window, records until the user quits, and returns the exit code; a message on
// standard error and 1 when there is no desktop to open it on.
int RunNativeRecorder(platform::System& system);

}  // namespace wrenly::recorder
