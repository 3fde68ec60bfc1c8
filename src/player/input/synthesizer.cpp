// Synthetic key and mouse events, and releasing what a macro still holds.
#include "player/input/synthesizer.h"

namespace wrenly::input {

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

void Synthesizer::SendKey(int code, bool up) {
  const platform::InputStyle style = Style();
  const bool extended = IsExtendedKey(code);
  const bool withScan = extended || style == platform::InputStyle::SendInput;
  input_.SendKey({code, !up, extended, withScan ? input_.KeyToScan(code) : 0u, style});
}

void Synthesizer::SendMouse(unsigned flags, std::int32_t dx, std::int32_t dy, std::int32_t data) {
  input_.SendMouse({flags, dx, dy, data, Style()});
}

void Synthesizer::ReleaseHeld() {
  if (held.leftButton) {
    SendMouse(platform::mouse::kLeftUp);
    held.leftButton = false;
  }
  if (held.rightButton) {
    SendMouse(platform::mouse::kRightUp);
    held.rightButton = false;
  }
  for (int code = 0; code < 256; ++code) {
    if (!held.keys[static_cast<std::size_t>(code)]) continue;
    SendKey(code, true);
    held.keys[static_cast<std::size_t>(code)] = false;
  }
}

}  // namespace wrenly::input
