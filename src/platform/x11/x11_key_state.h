// The state of every key and button and of the lock keys, kept from the server's events so that
// reading it costs no round trip.
#pragma once

#include <bitset>
#include <optional>

#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

class KeyState {
 public:
  // Starts from the server's state at this moment.
  explicit KeyState(X11Display& display);

  // Takes the server's state of every key and button anew.
  void Read();

  // A key or button of any device went down or up (XInput 2 raw events: their detail is the
  // key code or the button number).
  void KeyEvent(unsigned keycode, bool down);
  void ButtonEvent(unsigned button, bool down);
  // The keyboard's indicators changed (one bit per indicator).
  void IndicatorsChanged(unsigned state);

  bool KeyDown(unsigned keycode) const { return keycode < 256 && keys_[keycode]; }
  bool ButtonDown(unsigned button) const { return button < 32 && buttons_[button]; }
  // Caps Lock (0x14), Num Lock (0x90) or Scroll Lock (0x91) is on.
  bool LockOn(int vk);

 private:
  // Which indicator shows each lock; read when first asked, since few macros ask.
  struct LockIndicators {
    int caps = -1;
    int num = -1;
    int scroll = -1;
  };
  void ReadIndicators();

  X11Display& display_;
  std::bitset<256> keys_;
  std::bitset<32> buttons_;
  std::optional<LockIndicators> locks_;
  unsigned indicators_ = 0;
};

}  // namespace wrenly::x11
