// Blocking the user's own input: the physical keyboards and pointers are switched off while
// synthetic input still flows, and switched on again however the player ends.
#pragma once

#include <vector>

#include "platform/x11/x11_display.h"
#include "platform/x11/x11_guard_link.h"

namespace wrenly::x11 {

class InputBlocker {
 public:
  // `guard` switches the devices on should the player die without doing so.
  InputBlocker(X11Display& display, GuardLink& guard) : display_(display), guard_(guard) {}
  // Lifts a block still in force.
  ~InputBlocker() { Block(false); }
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

  void Block(bool block);

 private:
  X11Display& display_;
  GuardLink& guard_;
  std::vector<int> disabled_;
  bool blocked_ = false;
};

}  // namespace wrenly::x11
