// The keys and buttons the player holds on the X server, and the input guard kept told of them,
// so that it can release them should the player die without doing so (a crash, SIGKILL).
#pragma once

#include <bitset>

#include "platform/x11/x11_display.h"
#include "platform/x11/x11_guard_link.h"

namespace wrenly::x11 {

// The guard is told before a write to the server can leave one of the player's keys or buttons
// down, and told again once a write has let them go: it hears only of changes of what stays held
// beyond a write, so that typing, whose keys go down and up within one write, costs nothing, and
// a run that never holds anything never starts the guard. It releases only what the player
// pressed, never a key the user holds.
class HeldInput final : public WriteWatcher {
 public:
  HeldInput(X11Display& display, GuardLink& guard);
  ~HeldInput() override;
  HeldInput(const HeldInput&) = delete;
  HeldInput& operator=(const HeldInput&) = delete;

  // Records a key (X keycode) or button going down or up; call before the request is made.
  void Key(unsigned keycode, bool down) { held_.keys[keycode] = down; }
  void Button(unsigned button, bool down) {
    if (button < held_.buttons.size()) held_.buttons[button] = down;
  }
  bool KeyHeld(unsigned keycode) const { return held_.keys[keycode]; }
  bool ButtonHeld(unsigned button) const { return held_.buttons[button]; }
  static constexpr unsigned kKeys = 256;
  static constexpr unsigned kButtons = 16;

  void BeforeWrite() override;
  void AfterWrite() override;

 private:
  struct Set {
    std::bitset<kKeys> keys;
    std::bitset<kButtons> buttons;
    bool operator==(const Set&) const = default;
  };
  void Tell(const Set& set);

  X11Display& display_;
  GuardLink& guard_;
  Set held_;  // as the requests made so far leave the server
  Set told_;  // what the guard would release
};

}  // namespace wrenly::x11
