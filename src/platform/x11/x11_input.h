// Synthetic keys and mouse through XTest, the pointer, the key state and input blocking.
#pragma once

#include <array>

#include "platform/input.h"
#include "platform/x11/x11_block.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_events.h"
#include "platform/x11/x11_guard_link.h"
#include "platform/x11/x11_held_input.h"
#include "platform/x11/x11_key_state.h"
#include "platform/x11/x11_keymap.h"

namespace wrenly::x11 {

class X11Input : public platform::Input {
 public:
  // `guard` releases what the player holds should it die without doing so.
  X11Input(X11Display& display, X11Keymap& keymap, KeyState& keys, EventPump& events,
           InputBlocker& blocker, GuardLink& guard);
  // Releases every key and button this object pressed and did not release.
  ~X11Input() override;

  std::int16_t CharToKey(unsigned char c) override { return keymap_.table().CharToKey(c); }
  unsigned KeyToScan(int vk) override { return keymap_.table().KeyToScan(vk); }

  // A virtual key that the keyboard does not have sends nothing.
  void SendKey(const platform::KeyEvent& event) override;
  void SendMouse(const platform::MouseEvent& event) override;
  void SetPointer(platform::Point p) override;
  platform::Point GetPointer() override;
  bool KeyDown(int vk) override;
  bool KeyToggled(int vk) override;
  void BlockInput(bool block) override { blocker_.Block(block); }

  // Presses and releases an X keycode, whatever virtual key it has, if any: for keys bound to a
  // character for a moment.
  void TapKeycode(unsigned keycode);

 private:
  void Key(unsigned keycode, bool down);
  void Button(unsigned button, bool down);
  void WaitUntilHandled(unsigned button, bool down);
  struct PointerState {
    platform::Point at;
    unsigned mask = 0;  // buttons and modifiers
  };
  PointerState QueryPointer();
  void Move(const platform::MouseEvent& event);
  void Wheel(int data);

  X11Display& display_;
  X11Keymap& keymap_;
  KeyState& keys_;
  EventPump& events_;
  InputBlocker& blocker_;
  // The key each virtual key went down with, so that its release lifts the same key even when
  // the keymap has changed in between.
  std::array<unsigned char, 256> pressedWith_{};
  HeldInput held_;
  long long wheelRest_ = 0;  // wheel data short of a whole notch
};

}  // namespace wrenly::x11
