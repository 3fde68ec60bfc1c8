// The real desktop of the system this build is for (X11 on Linux); CMake picks its implementation.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/system.h"

namespace wrenly::platform {

// Why there is no native desktop to run on.
struct NoNativeDesktop {
  std::string why;
  // The user named a desktop that cannot be reached (a display that does not answer, say): the
  // run that follows only simulates its input, which is worth a word. False when none was named.
  bool worthSaying = false;
};

// The desktop of the session the player was started in, sharing the operating-system layer
// `system`, which must outlive it; nullptr with `absence` filled in when there is none.
std::unique_ptr<Desktop> OpenNativeDesktop(System& system, NoNativeDesktop& absence);

}  // namespace wrenly::platform
