// LCLICK, RCLICK, MOVETO, MOVERE, WHEEL and SETORIGIN.
#include <initializer_list>

#include "platform/input.h"
#include "player/core/argument_values.h"
#include "player/core/commands.h"
#include "player/core/input_block.h"

namespace wrenly::core {

namespace {

namespace mouse = platform::mouse;

constexpr std::int32_t kWheelDelta = 120;  // one notch

// The pointer goes to the point plus the origin; the button events, which carry no position,
// then act there. The block is lifted around them even when there are none (MOVETO).
void PlaceAndClick(Player& player, MacroLine& line, std::initializer_list<unsigned> events) {
  const platform::Point point = PointArgument(player, line, 1);
  player.desktop.input().SetPointer(
      {WrappingAdd(point.x, player.origin.x), WrappingAdd(point.y, player.origin.y)});
  const bool suspended = SuspendInputBlockIfActive(player);
  for (const unsigned flags : events) player.synth.SendMouse(flags);
  ResumeInputBlockIfSuspended(player, suspended);
}

}  // namespace

void CmdLClick(Player& player, MacroLine& line) {
  PlaceAndClick(player, line, {mouse::kLeftDown, mouse::kLeftUp});
}

void CmdRClick(Player& player, MacroLine& line) {
  PlaceAndClick(player, line, {mouse::kRightDown, mouse::kRightUp});
}

void CmdMoveTo(Player& player, MacroLine& line) { PlaceAndClick(player, line, {}); }

// Relative to where the pointer is, without the origin, and with input blocking left as it is.
void CmdMoveRe(Player& player, MacroLine& line) {
  const platform::Point distance = PointArgument(player, line, 1);
  platform::Input& input = player.desktop.input();
  const platform::Point now = input.GetPointer();
  input.SetPointer({WrappingAdd(now.x, distance.x), WrappingAdd(now.y, distance.y)});
}

void CmdWheel(Player& player, MacroLine& line) {
  const auto notches = static_cast<std::uint32_t>(IntArgument(player, line, 1, 1));
  player.synth.SendMouse(
      mouse::kWheel, 0, 0,
      static_cast<std::int32_t>(notches * static_cast<std::uint32_t>(kWheelDelta)));
}

void CmdSetOrigin(Player& player, MacroLine& line) {
  player.origin = PointArgument(player, line, 1);
}

}  // namespace wrenly::core
