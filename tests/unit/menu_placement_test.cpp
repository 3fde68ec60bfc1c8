// The menu window's place: beside the pointer or fixed, clamped to the limits.
#include "player/shell/menu_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace wrenly::shell {
namespace {

struct PlacementCase {
  const char* what;
  PlayerOptions options;
  platform::Point pointer;
  platform::Point corner;
  std::optional<platform::Point> pointerMovedTo;
};

PlayerOptions With(void (*change)(PlayerOptions&)) {
  PlayerOptions options;
  change(options);
  return options;
}

TEST(MenuPlacement, PlacesAndClampsAsTheOptionsSay) {
  const PlacementCase cases[] = {
      {"beside the pointer", {}, {100, 200}, {110, 210}, std::nullopt},
      {"fixed",
       With([](PlayerOptions& o) { o.nearMouseCursor = false; }),
       {500, 500},
       {10, 10},
       std::nullopt},
      {"left_max moves window and pointer",
       With([](PlayerOptions& o) { o.left_max = 900; }),
       {950, 100},
       {900, 110},
       platform::Point{890, 100}},
      {"top_max counted from the bottom",
       With([](PlayerOptions& o) { o.top_max = -50; }),
       {0, 740},
       {10, 718},
       platform::Point{0, 708}},
      {"top_min and left_min",
       With([](PlayerOptions& o) {
         o.top_min = 100;
         o.left_min = -24;  // 1000 on a 1024-pixel screen
       }),
       {5, 5},
       {1000, 100},
       platform::Point{990, 90}},
      {"within the limits nothing moves",
       With([](PlayerOptions& o) { o.left_max = 900; }),
       {100, 100},
       {110, 110},
       std::nullopt},
      {"arithmetic wraps instead of overflowing",
       With([](PlayerOptions& o) { o.left = INT_MAX; }),
       {1, 0},
       {INT_MIN, 10},
       std::nullopt},
  };
  for (const PlacementCase& c : cases) {
    PlayerOptions options = c.options;
    const MenuPlacement placed = PlaceMenuWindow(options, c.pointer, 1024, 768);
    EXPECT_EQ(placed.window.left, c.corner.x) << c.what;
    EXPECT_EQ(placed.window.top, c.corner.y) << c.what;
    EXPECT_EQ(placed.window.right - placed.window.left, options.menu_width) << c.what;
    EXPECT_EQ(placed.pointer.has_value(), c.pointerMovedTo.has_value()) << c.what;
    if (placed.pointer && c.pointerMovedTo) {
      EXPECT_EQ(placed.pointer->x, c.pointerMovedTo->x) << c.what;
      EXPECT_EQ(placed.pointer->y, c.pointerMovedTo->y) << c.what;
    }
  }
}

TEST(MenuPlacement, NormalisedLimitsAreStoredAndStay) {
  PlayerOptions options;
  options.top_max = -50;
  PlaceMenuWindow(options, {0, 0}, 1024, 768);
  EXPECT_EQ(options.top_max, 718);
  PlaceMenuWindow(options, {0, 0}, 1024, 768);
  EXPECT_EQ(options.top_max, 718);
}

}  // namespace
}  // namespace wrenly::shell
