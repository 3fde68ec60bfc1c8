// The top-level windows of the Windows session. A WindowId is the window's handle.
#pragma once

#include <windows.h>

#include "platform/clock.h"
#include "platform/top_windows.h"

namespace wrenly::platform::win32 {

class Win32Windows final : public TopWindows {
 public:
  explicit Win32Windows(Clock& clock) : clock_(clock) {}

  WindowId Foreground() override;
  // Code page 932; characters it lacks become "?".
  std::string Title(WindowId window) override;
  // FindWindowW without a class: the exact title, the first window front to back.
  WindowId FindByTitle(std::string_view title) override;
  std::optional<Rect> WindowRect(WindowId window) override;
  // Restores a minimised window, then brings it to the front even when the system's foreground
  // lock would refuse a plain SetForegroundWindow; then waits a moment for it to be in front.
  bool Activate(WindowId window) override;
  WindowId WindowAt(Point p) override;

 private:
  bool WaitUntilInFront(HWND window);

  Clock& clock_;
};

}  // namespace wrenly::platform::win32
