// Every key and button change of the user's devices as it happens, in virtual-key terms, for a
// program that records what the user does.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_keymap.h"

namespace wrenly::x11 {

struct RawChange {
  int vk = 0;  // the mouse buttons are 1 (left), 2 (right) and 4 (middle)
  bool down = true;
  platform::Point pointer;  // buttons: where the pointer was when the press arrived
  std::uint32_t time = 0;   // the server's milliseconds
};

// A connection of its own that asks for XInput 2's raw events of every device: unlike a look at
// the key state now and then, they miss no tap however short, and keep the order of the changes.
class RawInput {
 public:
  // nullptr with `why` set when no display is reachable.
  static std::unique_ptr<RawInput> Open(std::string& why);

  // Readable when events wait.
  int Fd() const;
  // The changes of the virtual keys that arrived, in order, appended to `changes`. A virtual key
  // is down while any of the keys it reports is down, as Windows' key state has it: releasing
  // one Shift while the other is held changes nothing.
  void Drain(std::vector<RawChange>& changes);
  // The server's time of the last event read.
  std::uint32_t LastTime() const { return lastTime_; }

 private:
  explicit RawInput(std::unique_ptr<X11Display> display);
  void MapKeys();
  void KeyChanged(unsigned keycode, bool down, std::uint32_t time, std::vector<RawChange>& out);
  void ButtonChanged(unsigned button, bool down, std::uint32_t time, std::vector<RawChange>& out);
  platform::Point Pointer();

  std::unique_ptr<X11Display> display_;
  X11Keymap keymap_;
  std::array<std::vector<std::uint8_t>, 256> vksOfKeycode_;  // the virtual keys each key reports
  std::bitset<256> keysDown_;
  std::bitset<256> vksDown_;
  std::uint32_t lastTime_ = 0;
};

}  // namespace wrenly::x11
