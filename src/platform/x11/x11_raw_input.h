// Every key and button change of the user's devices as it happens, in virtual-key terms, for a
// program that records what the user does.
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/recorder_form.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_keymap.h"

namespace wrenly::x11 {

// A connection of its own that asks for XInput 2's raw events of every device: unlike a look at
// the key state now and then, they miss no tap however short, and keep the order of the changes.
class RawInput final : public platform::RecorderInput {
 public:
  // nullptr with `why` set when no display is reachable.
  static std::unique_ptr<RawInput> Open(std::string& why);

  // Readable when events wait.
  int Fd() const;
  // Times are the server's. A virtual key is down while any of the keys it reports is down.
  void Drain(std::vector<platform::InputChange>& changes) override;
  std::uint32_t LastTime() const override { return lastTime_; }

 private:
  explicit RawInput(std::unique_ptr<X11Display> display);
  void MapKeys();
  void Handle(const xcb_generic_event_t& event, std::vector<platform::InputChange>& changes);
  void KeyChanged(unsigned keycode, bool down, std::uint32_t time,
                  std::vector<platform::InputChange>& out);
  void ButtonChanged(unsigned button, bool down, std::uint32_t time,
                     std::vector<platform::InputChange>& out);
  platform::Point Pointer();

  std::unique_ptr<X11Display> display_;
  xcb_connection_t* connection_;  // the display's, whose event queue the input reads
  X11Keymap keymap_;
  std::array<std::vector<std::uint8_t>, 256> vksOfKeycode_;  // the virtual keys each key reports
  std::bitset<256> keysDown_;
  std::bitset<256> vksDown_;
  std::uint32_t lastTime_ = 0;
};

}  // namespace wrenly::x11
