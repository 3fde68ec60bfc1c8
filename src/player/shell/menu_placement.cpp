// The menu window's placement arithmetic.
#include "player/shell/menu_placement.h"

#include <cstdint>

namespace wrenly::shell {

namespace {

// 32-bit arithmetic wraps, as everywhere in the player, so no value in the options overflows.
std::int32_t Wrapped(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

void Normalise(std::int32_t& limit, int screenSize) {
  if (limit < 0) limit = Wrapped(std::int64_t{limit} + screenSize);
}

// Applies one limit when it is set; true when it moved the value.
bool Clamp(std::int32_t& value, std::int32_t limit, bool upper) {
  if (limit == 0 || (upper ? value <= limit : value >= limit)) return false;
  value = limit;
  return true;
}

}  // namespace

MenuPlacement PlaceMenuWindow(PlayerOptions& options, platform::Point pointer, int screenWidth,
                              int screenHeight) {
  std::int32_t top = options.top;
  std::int32_t left = options.left;
  if (options.nearMouseCursor) {
    top = Wrapped(std::int64_t{pointer.y} + options.top);
    left = Wrapped(std::int64_t{pointer.x} + options.left);
  }
  Normalise(options.top_max, screenHeight);
  Normalise(options.top_min, screenHeight);
  Normalise(options.left_max, screenWidth);
  Normalise(options.left_min, screenWidth);
  bool clamped = Clamp(top, options.top_max, true);
  clamped = Clamp(top, options.top_min, false) || clamped;
  clamped = Clamp(left, options.left_max, true) || clamped;
  clamped = Clamp(left, options.left_min, false) || clamped;
  MenuPlacement placement;
  placement.window = {left, top, Wrapped(std::int64_t{left} + options.menu_width),
                      Wrapped(std::int64_t{top} + options.menu_height)};
  if (clamped) {
    placement.pointer = platform::Point{Wrapped(std::int64_t{left} - options.left),
                                        Wrapped(std::int64_t{top} - options.top)};
  }
  return placement;
}

}  // namespace wrenly::shell
