// Text entry into other programs' windows: the text caret, the input method, characters sent
// to a window, and the paste.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace wrenly::platform {

// How SEND hands its characters over, in the terms of the window messages that carry them.
enum class CharMessages {
  ByWidth,  // a one-byte character as a character, a two-byte one as an input method's
  Char,     // every character as a character
  ImeChar,  // every character as an input method's
};

class TextEntry {
 public:
  virtual ~TextEntry() = default;
  // The screen position of the text caret of the foreground window's focus; where the caret
  // cannot be read, the outer top-left corner of the window that has the keyboard (0,0 without
  // one).
  virtual Point CaretPosition() = 0;
  // Is the input method of the player's own focus window open?
  virtual bool ImeOpen() = 0;
  // Opens or closes the input method of the player's own active window.
  virtual void SetImeOpen(bool open) = 0;
  // Sends each character of a code page 932 text, in order, to the window at the screen point.
  virtual void SendCharacters(Point at, std::string_view text, CharMessages messages) = 0;
  // Makes the window at the screen point paste what the clipboard holds.
  virtual void PasteAt(Point at) = 0;
};

}  // namespace wrenly::platform
