// Time as the desktop keeps it: a millisecond tick, sleeping, and the local date and time.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/date_time.h"

namespace wrenly::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed point; wraps around after 2^32.
  virtual std::uint32_t Milliseconds() = 0;
  // Waits, processing no messages. Ends early when a stop is requested (Session::StopRequested),
  // so that a termination signal never waits for a long DELAY; the caller then asks.
  virtual void Sleep(std::uint32_t ms) = 0;
  virtual LocalDateTime Now() = 0;
  // The seed the random generator starts from when the desktop fixes one, as a test desktop may;
  // otherwise the player takes it from the time at start.
  virtual std::optional<std::uint32_t> FixedRandomSeed() { return std::nullopt; }
};

}  // namespace wrenly::platform
