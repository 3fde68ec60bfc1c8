// The menu-window mode: the menu built from a menu file, dropped beside the pointer, and the
// entry the user picks run.
#pragma once

#include "player/core/player.h"
#include "player/shell/options.h"

namespace wrenly::shell {

// Shows the menu until the user picks something that ends the program (a run, the exit, record
// or edit command), dismisses it, or a stop is requested; it never returns, it ends the program
// (ProgramEnd). "Wrenly.MNU" missing from the program folder is a fatal error. The placement
// stores the normalised window limits back into `options`.
[[noreturn]] void RunMenuMode(core::Player& player, PlayerOptions& options);

}  // namespace wrenly::shell
