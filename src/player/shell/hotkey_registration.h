// The registration pass of resident mode: every entry of the hotkey table with a key name, the
// boxes for a key that does not exist and for one that is taken.
#pragma once

#include "player/core/player.h"

namespace wrenly::shell {

// Registers entries 0..count in order, ids from 123 up, one fresh id per attempt. Returns how
// many were registered. Each entry's outcome is told on the notice output.
int RegisterHotkeys(core::Player& player);

// Unregisters every registered entry and marks it so.
void UnregisterHotkeys(core::Player& player);

}  // namespace wrenly::shell
