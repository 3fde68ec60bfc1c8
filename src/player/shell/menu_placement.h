// Where the menu window opens: beside the pointer or at a fixed place, kept within the limits.
#pragma once

#include <optional>

#include "platform/geometry.h"
#include "player/shell/options.h"

namespace wrenly::shell {

struct MenuPlacement {
  platform::Rect window;
  // Set when a limit moved the window: the pointer goes here, to keep its offset to the window.
  std::optional<platform::Point> pointer;
};

// Normalises the four limits in `options` for the screen and stores them back (a negative limit
// counts from the screen's far edge, so a second call changes nothing), then places the window
// of menu_width × menu_height with its corner `left`, `top` from the pointer (nearMouseCursor)
// or from the screen's corner, and clamps it to every limit that is not 0.
MenuPlacement PlaceMenuWindow(PlayerOptions& options, platform::Point pointer, int screenWidth,
                              int screenHeight);

}  // namespace wrenly::shell
