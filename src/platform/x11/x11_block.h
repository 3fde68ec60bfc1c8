// Blocking the user's own input: the physical keyboards and pointers are switched off while
// synthetic input still flows, and switched on again however the player ends.
#pragma once

#include <string>
#include <vector>

#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

// The program, beside the player, that switches the devices on again when the player dies
// without doing it itself (a crash, SIGKILL).
inline constexpr const char* kInputGuardName = "wrenly-input-guard";

class InputBlocker {
 public:
  InputBlocker(X11Display& display, std::string programFolder);
  // Lifts a block still in force.
  ~InputBlocker();
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

  void Block(bool block);

 private:
  bool StartGuard();
  void TellGuard(const std::string& line);

  X11Display& display_;
  std::string programFolder_;
  std::vector<int> disabled_;
  bool blocked_ = false;
  int guard_ = -1;  // our end of the guard's input; -1 before it runs
  bool guardFailed_ = false;
};

}  // namespace wrenly::x11
