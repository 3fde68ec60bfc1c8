// The hotkey file: "hotkey=" lines that start entries, and the macro lines between them; and the
// menu call-up hotkey of the TSR_hotkey option.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player/core/resident_state.h"

namespace wrenly::shell {

// Fills entries 1.. of the table, the joystick entry and the macro text from the lines of a
// hotkey file. At most 64 entries are read: the 65th "hotkey=" line ends the reading.
void ReadHotkeyLines(const std::vector<std::string>& lines, core::ResidentState& state);

// Entry 0 from the TSR_hotkey option, which keeps its letter case: only the modifier words
// written in capitals count.
core::HotkeyEntry CallUpEntry(std::string_view tsrHotkey);

}  // namespace wrenly::shell
