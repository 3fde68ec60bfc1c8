// The session's clipboard, as text.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Empties the clipboard and puts the text (code page 932) on it for every program of the
  // session. The text stays there after the player has ended, as it does on Windows.
  virtual void SetText(std::string_view text) = 0;
  // The clipboard's text in code page 932; empty when it holds no text, or when the program that
  // holds it does not hand it over within a second.
  virtual std::string Text() = 0;
};

}  // namespace wrenly::platform
