// The top-level windows of the session: the foreground one, titles, search, position, activation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace wrenly::platform {

// A top-level window as the desktop names it; 0 is no window.
using WindowId = std::uintptr_t;
inline constexpr WindowId kNoWindow = 0;

class TopWindows {
 public:
  virtual ~TopWindows() = default;
  // The window that receives the keyboard input; kNoWindow when there is none.
  virtual WindowId Foreground() = 0;
  // The whole title in code page 932; empty when the window has none or no longer exists.
  virtual std::string Title(WindowId window) = 0;
  // The first top-level window, front to back, whose title equals `title` (code page 932)
  // exactly; kNoWindow when none has it.
  virtual WindowId FindByTitle(std::string_view title) = 0;
  // The outer rectangle in screen pixels, frame included; nullopt when it cannot be read.
  virtual std::optional<Rect> WindowRect(WindowId window) = 0;
  // Restores the window when it is minimised, raises it and gives it the keyboard input.
  // True when it is the foreground window afterwards.
  virtual bool Activate(WindowId window) = 0;
  // The top-level window that shows the screen point; kNoWindow over the bare desktop.
  virtual WindowId WindowAt(Point p) = 0;
};

}  // namespace wrenly::platform
