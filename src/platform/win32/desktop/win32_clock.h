// Real time on Windows: the system's millisecond tick, waits that end early for a request to stop,
// the local date and time of the operating-system layer.
#pragma once

#include "platform/clock.h"
#include "platform/system.h"

namespace wrenly::platform::win32 {

class Win32Clock final : public Clock {
 public:
  explicit Win32Clock(System& system) : system_(system) {}

  // GetTickCount: milliseconds since the system started, wrapping after 2^32.
  std::uint32_t Milliseconds() override;
  void Sleep(std::uint32_t ms) override;
  LocalDateTime Now() override { return system_.LocalNow(); }

 private:
  System& system_;
};

}  // namespace wrenly::platform::win32
