// The step display: the lines of a run shown one by one in the player's own window.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/geometry.h"

namespace wrenly::core {

struct Player;

struct StepState {
  bool on = false;
  std::int32_t waitBefore = 1000;  // milliseconds around each line shown
  std::int32_t waitAfter = 500;
  // Where the display shows, and the menu window's size that STEP OFF returns to; the start-up
  // sets them from the options.
  platform::Rect place{0, 0, 200, 200};
  int fontSize = 10;
  int menuWidth = 60;
  int menuHeight = 16;
};

// A line passing through ExecuteLine while the display is on: the current program line is
// shown between the two waits. `executed` stands in when there is no current program line (a
// single line of a menu entry runs outside any program).
void ShowStep(Player& player, std::string_view executed);

}  // namespace wrenly::core
