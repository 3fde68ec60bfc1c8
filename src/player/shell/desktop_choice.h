// Choosing and building the desktop the player runs on.
#pragma once

#include <memory>

#include "platform/desktop.h"
#include "platform/system.h"
#include "player/shell/command_line.h"

namespace wrenly::shell {

// The native desktop when it can run; the simulated one when asked for or when it cannot. Both
// share the operating-system layer `system`. nullptr after a message on standard error when the
// desktop cannot be built (an unreadable desktop script, say).
std::unique_ptr<platform::Desktop> MakeDesktop(const DesktopChoice& choice,
                                               platform::System& system);

}  // namespace wrenly::shell
