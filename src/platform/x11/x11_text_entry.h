// Text entry on X11: characters typed through keys bound to them for the moment, the paste as
// Ctrl+V, and the answers of a system without a caret or an input method switch.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/text_entry.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_input.h"
#include "platform/x11/x11_windows.h"

namespace wrenly::x11 {

class X11TextEntry : public platform::TextEntry {
 public:
  X11TextEntry(X11Display& display, X11Input& input, X11Windows& windows, platform::Clock& clock)
      : display_(display), input_(input), windows_(windows), clock_(clock) {}

  // X11 has no caret: the outer top-left corner of the window that has the keyboard.
  platform::Point CaretPosition() override;
  // X11 has no switch of input methods that every one obeys: always closed, and set to nothing.
  bool ImeOpen() override { return false; }
  void SetImeOpen(bool) override {}
  // Every character, whatever the mode, is typed into the window that has the keyboard: each
  // gets a keycode that the keymap leaves without a symbol, bound to its keysym while it is
  // typed, so that any character reaches the window on any keyboard layout. The keymap is put
  // back afterwards; nothing stays held.
  void SendCharacters(platform::Point at, std::string_view text,
                      platform::CharMessages messages) override;
  // Ctrl+V to the window at the point, given the keyboard first when it has not.
  void PasteAt(platform::Point at) override;

 private:
  std::vector<unsigned> SpareKeycodes();
  void TypeBatch(const std::vector<KeySym>& keysyms, const std::vector<unsigned>& spare);

  X11Display& display_;
  X11Input& input_;
  X11Windows& windows_;
  platform::Clock& clock_;
};

// The X bell at the beep's pitch and length; the keyboard's own bell settings come back at once,
// since the server takes them when the bell starts.
class X11Sound : public platform::Sound {
 public:
  explicit X11Sound(X11Display& display) : display_(display) {}
  void StartBeep(std::uint32_t hertz, std::uint32_t ms) override;

 private:
  X11Display& display_;
};

}  // namespace wrenly::x11
