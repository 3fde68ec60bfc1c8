// Text entry on Windows: the caret read with the foreground window's input attached, the input
// method through imm32, characters and the paste as window messages, and the beep.
#pragma once

#include "platform/sound.h"
#include "platform/text_entry.h"

namespace wrenly::platform::win32 {

class Win32TextEntry final : public TextEntry {
 public:
  // The caret of the foreground window's thread in screen coordinates; without a caret, the
  // outer top-left corner of its focus window (of the foreground window when it has none).
  Point CaretPosition() override;
  // The input method of the focus window of the player's own thread; closed without one.
  bool ImeOpen() override;
  // The input method of the player's own active window; nothing without one.
  void SetImeOpen(bool open) override;
  // WM_CHAR or WM_IME_CHAR with each character in UTF-16 to the window at the point: one message
  // per character, which a Unicode window takes whole whatever the system's code page.
  void SendCharacters(Point at, std::string_view text, CharMessages messages) override;
  // WM_PASTE to the window at the point.
  void PasteAt(Point at) override;
};

// Beep's tone from a thread of its own, which ends with it: Beep returns only when the tone has
// ended, and the player's wait for it must end on a request to stop.
class Win32Sound final : public Sound {
 public:
  void StartBeep(std::uint32_t hertz, std::uint32_t ms) override;
};

}  // namespace wrenly::platform::win32
