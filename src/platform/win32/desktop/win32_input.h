// Synthetic keys and mouse, the pointer, the key state, input blocking and the keyboard layout:
// the seam speaks Windows' own terms here, so every call passes its values through.
#pragma once

#include "platform/input.h"

namespace wrenly::platform::win32 {

class Win32Input final : public Input {
 public:
  // The key of one code page 932 byte (ASCII or half-width katakana) in the active layout; -1
  // for a lead byte, which is half of a character that no key types.
  std::int16_t CharToKey(unsigned char c) override;
  unsigned KeyToScan(int vk) override;

  // keybd_event or SendInput as the event's style says; a code beyond 0..255 sends nothing.
  void SendKey(const KeyEvent& event) override;
  // mouse_event or SendInput with the language's flags, which are Windows' own.
  void SendMouse(const MouseEvent& event) override;
  void SetPointer(Point p) override;
  Point GetPointer() override;
  bool KeyDown(int vk) override;
  bool KeyToggled(int vk) override;
  // The block belongs to this thread: the system lifts it should the thread end without doing so.
  void BlockInput(bool block) override;
};

}  // namespace wrenly::platform::win32
