// The two primitives through which every synthetic key and mouse event of the player passes.
#pragma once

#include <cstdint>

namespace wrenly::core {
struct Player;
}

namespace wrenly::input {

// Does the key go out with the extended-key flag (Break, Shift, Ctrl, Alt, the page and arrow
// keys, Print Screen, Insert, Delete, keypad "/", Num Lock)?
bool IsExtendedKey(int code);

// One key event for a code from 0 to 255, in the `sendinput` style of the options. The scan code
// is the layout's for extended keys and in the SendInput style, 0 otherwise.
void SendKeyEvent(core::Player& player, int code, bool up);

// One mouse event with the language's flags (2/4 left, 8/16 right, 0x800 wheel); it carries no
// position: the callers place the pointer first.
void SendMouseEvent(core::Player& player, unsigned flags, std::int32_t dx = 0, std::int32_t dy = 0,
                    std::int32_t data = 0);

}  // namespace wrenly::input
