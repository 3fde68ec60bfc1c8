// Resident mode: the hotkey file read, the hotkeys registered, the tray icon shown, and the
// macros run that the hotkeys and the joystick buttons call.
#pragma once

#include <string>

#include "player/core/player.h"
#include "player/shell/options.h"

namespace wrenly::shell {

// Waits for hotkeys, tray clicks and joystick buttons until something ends the program: the
// tray icon's question answered Yes, a fatal report, a run that ends it, a stop request; or the
// call-up hotkey, which turns the player into the menu window for good. `hotkeyFile` is the
// -FILE= path; empty: "Wrenly.hot" in the program folder.
[[noreturn]] void RunResidentMode(core::Player& player, PlayerOptions& options,
                                  const std::string& hotkeyFile);

// Resident mode's part of the shutdown: the joysticks released, the tray icon removed, the
// hotkeys unregistered.
void EndResidentMode(core::Player& player);

}  // namespace wrenly::shell
