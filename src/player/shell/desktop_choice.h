// Choosing and building the desktop the player runs on.
#pragma once

#include <memory>

#include "platform/desktop.h"
#include "player/shell/command_line.h"

namespace wrenly::shell {

// The X11 desktop when a display is reachable; the simulated one when asked for or when none is. nullptr after a message
// on standard error when the desktop cannot be built (an unreadable desktop script, say).
std::unique_ptr<platform::Desktop> MakeDesktop(const DesktopChoice& choice);

}  // namespace wrenly::shell
