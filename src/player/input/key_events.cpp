// The two primitives through which every synthetic key and mouse event of the player passes.
#include "player/input/key_events.h"

#include "player/core/player.h"

namespace wrenly::input {

namespace {

platform::InputStyle Style(const core::Player& player) {
  return player.sendInput ? platform::InputStyle::SendInput : platform::InputStyle::KeyboardEvent;
}

}  // namespace

bool IsExtendedKey(int code) {
  switch (code) {
    case 3:    // Break
    case 16:   // Shift
    case 17:   // Ctrl
    case 18:   // Alt
    case 44:   // Print Screen
    case 45:   // Insert
    case 46:   // Delete
    case 111:  // keypad /
    case 144:  // Num Lock
      return true;
    default:
      return code >= 33 && code <= 40;  // Page Up to the arrow keys
  }
}

void SendKeyEvent(core::Player& player, int code, bool up) {
  platform::Input& input = player.desktop.input();
  const platform::InputStyle style = Style(player);
  const bool extended = IsExtendedKey(code);
  const bool withScan = extended || style == platform::InputStyle::SendInput;
  input.SendKey({code, !up, extended, withScan ? input.KeyToScan(code) : 0u, style});
}

void SendMouseEvent(core::Player& player, unsigned flags, std::int32_t dx, std::int32_t dy,
                    std::int32_t data) {
  player.desktop.input().SendMouse({flags, dx, dy, data, Style(player)});
}

}  // namespace wrenly::input
