// Real time on the X11 desktop: a monotonic millisecond tick, waits that end early for a request
// to stop, the local date and time.
#pragma once

#include "platform/clock.h"
#include "platform/system.h"
#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

class X11Clock : public platform::Clock {
 public:
  X11Clock(X11Display& display, platform::System& system) : display_(display), system_(system) {}

  // Milliseconds of the monotonic clock, which counts from the system's start.
  std::uint32_t Milliseconds() override;
  // Sends what waits in the output buffer first, so that the keys typed before a DELAY arrive
  // before it.
  void Sleep(std::uint32_t ms) override;
  platform::LocalDateTime Now() override;

 private:
  X11Display& display_;
  platform::System& system_;
};

}  // namespace wrenly::x11
