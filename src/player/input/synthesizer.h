// The one way by which the player's synthetic key and mouse events reach the desktop, and the
// keys and buttons a macro holds pressed.
#pragma once

#include <array>
#include <cstdint>

#include "platform/input.h"

namespace wrenly::input {

// Keys and buttons a macro has pressed and not yet released.
struct HeldInput {
  std::array<bool, 256> keys{};
  bool leftButton = false;
  bool rightButton = false;
};

// Does the key go out with the extended-key flag (Break, Shift, Ctrl, Alt, the page and arrow
// keys, Print Screen, Insert, Delete, keypad "/", Num Lock)?
bool IsExtendedKey(int code);

class Synthesizer {
 public:
  explicit Synthesizer(platform::Input& input) : input_(input) {}

  // One key event for a code from 0 to 255, in the `sendinput` style. The scan code is the
  // layout's for extended keys and in the SendInput style, 0 otherwise.
  void SendKey(int code, bool up);
  // One mouse event with the language's flags (2/4 left, 8/16 right, 0x800 wheel); it carries no
  // position: the callers place the pointer first.
  void SendMouse(unsigned flags, std::int32_t dx = 0, std::int32_t dy = 0, std::int32_t data = 0);
  // Sends the left button's release, then the right button's, then the release of every held
  // key in ascending code order, and forgets them. At the end of every run and in the shutdown.
  void ReleaseHeld();

  HeldInput held;          // kept by whoever presses and releases through SendKey and SendMouse
  bool sendInput = false;  // synthesise input in the SendInput style

 private:
  platform::InputStyle Style() const {
    return sendInput ? platform::InputStyle::SendInput : platform::InputStyle::KeyboardEvent;
  }

  platform::Input& input_;
};

}  // namespace wrenly::input
