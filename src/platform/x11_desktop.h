// The X11 desktop, when this build has one.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop.h"

namespace wrenly::platform {

// The desktop of the X display named by DISPLAY; nullptr when none is reachable or this build
// has no X11 desktop (then `why` says so).
std::unique_ptr<Desktop> OpenX11Desktop(std::string& why);

}  // namespace wrenly::platform
