// The Windows clipboard as text: CF_UNICODETEXT converted from and to code page 932.
#pragma once

#include <windows.h>

#include "platform/clipboard.h"
#include "platform/clock.h"

namespace wrenly::platform::win32 {

class Win32Clipboard final : public Clipboard {
 public:
  explicit Win32Clipboard(Clock& clock) : clock_(clock) {}
  ~Win32Clipboard() override;
  Win32Clipboard(const Win32Clipboard&) = delete;
  Win32Clipboard& operator=(const Win32Clipboard&) = delete;

  // The system keeps the text after the player has ended. Nothing happens when another program
  // keeps the clipboard open for a second.
  void SetText(std::string_view text) override;
  // Empty when the clipboard holds no text or stays open elsewhere for a second.
  std::string Text() override;

 private:
  bool Open();
  HWND Owner();

  Clock& clock_;
  HWND owner_ = nullptr;  // a message-only window: the clipboard needs an owner to take text
};

}  // namespace wrenly::platform::win32
