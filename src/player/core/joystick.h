// Joystick reads into the fourteen joystick variables.
#pragma once

#include <string>

#include "platform/resident.h"

namespace wrenly::core {

struct Player;

// Buttons 1 to `count` of a mask as digits, button 1 first: "1" down, "0" up.
std::string ButtonDigits(std::uint32_t buttons, int count);
// "L", "R" or "-" for X, then "U", "D" or "-" for Y; 16383 to 49151 is the centre.
std::string StickDirection(const platform::JoystickState& state);

// 1 or 2 reads that joystick into the variables without the suffix 2, a missing one reported
// (continuable); 0 clears the button variables and reads both, each into its own variables,
// and reports nothing.
void ReadJoystick(Player& player, int which);

}  // namespace wrenly::core
