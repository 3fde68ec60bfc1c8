// The X11 desktop: every service of the seam on a real X server.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/x11/qt_module_loader.h"
#include "platform/x11/x11_block.h"
#include "platform/x11/x11_clipboard.h"
#include "platform/x11/x11_clock.h"
#include "platform/x11/x11_dialogs.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_events.h"
#include "platform/x11/x11_guard_link.h"
#include "platform/x11/x11_input.h"
#include "platform/x11/x11_key_state.h"
#include "platform/x11/x11_keymap.h"
#include "platform/x11/x11_menu_window.h"
#include "platform/x11/x11_own_window.h"
#include "platform/x11/x11_resident.h"
#include "platform/x11/x11_resident_events.h"
#include "platform/x11/x11_screen.h"
#include "platform/x11/x11_session.h"
#include "platform/x11/x11_text_entry.h"
#include "platform/x11/x11_windows.h"

namespace wrenly::x11 {

class X11Desktop : public platform::Desktop {
 public:
  // Takes over an open display; shares the operating-system layer `system`, which must outlive it.
  X11Desktop(std::unique_ptr<X11Display> display, platform::System& system);

  platform::Clock& clock() override { return clock_; }
  platform::Input& input() override { return input_; }
  platform::Dialogs& dialogs() override { return dialogs_; }
  platform::Session& session() override { return session_; }
  platform::System& system() override { return system_; }
  platform::TopWindows& windows() override { return windows_; }
  platform::Screen& screen() override { return screen_; }
  platform::Clipboard& clipboard() override { return clipboard_; }
  // Programs are the operating system's: started for real.
  platform::Programs& programs() override { return system_.programs(); }
  platform::TextEntry& textEntry() override { return textEntry_; }
  platform::Sound& sound() override { return sound_; }
  platform::MenuWindow& menuWindow() override { return menuWindow_; }
  platform::Resident& resident() override { return resident_; }

 private:
  // In the order of construction; they end in reverse, the display last, after the input has
  // let go of every key and the block is lifted.
  platform::System& system_;
  std::unique_ptr<X11Display> display_;
  X11Keymap keymap_;
  KeyState keys_;
  EventPump events_;
  GuardLink guard_;
  InputBlocker blocker_;
  X11Input input_;
  X11Clock clock_;
  QtModuleLoader qt_;
  ResidentEvents residentEvents_;
  X11Session session_;
  OwnWindow ownWindow_;
  X11Dialogs dialogs_;
  X11Windows windows_;
  X11Screen screen_;
  X11Clipboard clipboard_;
  X11TextEntry textEntry_;
  X11Sound sound_;
  X11MenuWindow menuWindow_;
  X11Resident resident_;
};

}  // namespace wrenly::x11
