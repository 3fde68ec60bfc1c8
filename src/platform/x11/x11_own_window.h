// The player's own window on the X server, never shown: where selections are converted to and
// where the server's clock is read.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <functional>

#include "platform/system.h"
#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

class OwnWindow {
 public:
  // `stop` ends its waits.
  OwnWindow(X11Display& display, const platform::StopRequest& stop)
      : display_(display), stop_(stop) {}
  ~OwnWindow();
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;

  // Made at the first call; it reports its property changes.
  Window get();
  // The server's time now: window managers and selection owners judge requests by it, and
  // CurrentTime is no time of the server's. CurrentTime when the server does not answer.
  Time ServerTime();
  // Waits for an event of this window that `wanted` accepts, leaving every other event where it
  // is; false after `timeoutMs` without one, on a request to stop, or when the display is lost.
  bool WaitFor(XEvent& event, const std::function<bool(const XEvent&)>& wanted,
               std::uint32_t timeoutMs);
  // Waits until the server has handled every request so far and drops the events of this
  // window that `unwanted` accepts: they tell of a past that a new request starts afresh from.
  void Drop(const std::function<bool(const XEvent&)>& unwanted);

 private:
  X11Display& display_;
  const platform::StopRequest& stop_;
  Window window_ = None;
};

}  // namespace wrenly::x11
