// The top-level windows of the X session, with or without a window manager.
#pragma once

#include <X11/Xlib.h>

#include "platform/clock.h"
#include "platform/top_windows.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_own_window.h"

namespace wrenly::x11 {

// A WindowId is the X id of the application's window (inside the frame a window manager adds).
class X11Windows : public platform::TopWindows {
 public:
  // `own` gives the server's time, which window managers judge activation requests by.
  X11Windows(X11Display& display, platform::Clock& clock, OwnWindow& own)
      : display_(display), clock_(clock), own_(own) {}

  // _NET_ACTIVE_WINDOW under a window manager that announces itself; else the window that has
  // the input focus.
  platform::WindowId Foreground() override;
  // Code page 932; characters it lacks become "?".
  std::string Title(platform::WindowId window) override;
  platform::WindowId FindByTitle(std::string_view title) override;
  // The application's window with the frame's extents (_NET_FRAME_EXTENTS) around it.
  std::optional<platform::Rect> WindowRect(platform::WindowId window) override;
  // Asks the window manager (_NET_ACTIVE_WINDOW), else raises the window and gives it the focus;
  // then waits a moment for the window to be in front.
  bool Activate(platform::WindowId window) override;
  platform::WindowId WindowAt(platform::Point p) override;

 private:
  platform::WindowId ActiveWindow();
  platform::WindowId FocusWindow();
  void AskWindowManager(Window window);
  bool WaitUntilForeground(Window window);

  X11Display& display_;
  platform::Clock& clock_;
  OwnWindow& own_;
};

}  // namespace wrenly::x11
