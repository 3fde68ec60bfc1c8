// The Windows desktop: every service of the seam through the Win32 API itself.
#pragma once

#include "platform/desktop.h"
#include "platform/win32/desktop/win32_clipboard.h"
#include "platform/win32/desktop/win32_clock.h"
#include "platform/win32/desktop/win32_dialogs.h"
#include "platform/win32/desktop/win32_input.h"
#include "platform/win32/desktop/win32_menu_window.h"
#include "platform/win32/desktop/win32_resident.h"
#include "platform/win32/desktop/win32_screen.h"
#include "platform/win32/desktop/win32_session.h"
#include "platform/win32/desktop/win32_text_entry.h"
#include "platform/win32/desktop/win32_windows.h"

namespace wrenly::platform::win32 {

// Opening it costs nothing beyond the objects: each service calls the system when it is used,
// so that a one-shot run pays only for what its macro does.
class Win32Desktop final : public Desktop {
 public:
  // Shares the operating-system layer `system`, which must outlive it.
  explicit Win32Desktop(System& system);

  Clock& clock() override { return clock_; }
  Input& input() override { return input_; }
  Dialogs& dialogs() override { return dialogs_; }
  Session& session() override { return session_; }
  System& system() override { return system_; }
  TopWindows& windows() override { return windows_; }
  Screen& screen() override { return screen_; }
  Clipboard& clipboard() override { return clipboard_; }
  // Programs are the operating system's: started for real.
  Programs& programs() override { return system_.programs(); }
  TextEntry& textEntry() override { return textEntry_; }
  Sound& sound() override { return sound_; }
  MenuWindow& menuWindow() override { return menuWindow_; }
  Resident& resident() override { return resident_; }

 private:
  System& system_;
  Win32Input input_;
  Win32Clock clock_;
  Win32Session session_;
  Win32Dialogs dialogs_;
  Win32Windows windows_;
  Win32Screen screen_;
  Win32Clipboard clipboard_;
  Win32TextEntry textEntry_;
  Win32Sound sound_;
  Win32MenuWindow menuWindow_;
  Win32Resident resident_;
};

}  // namespace wrenly::platform::win32
