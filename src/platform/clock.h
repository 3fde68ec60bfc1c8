// Time as the desktop keeps it: a millisecond tick, sleeping, and the local date and time.
#pragma once

#include <cstdint>
#include <optional>

namespace wrenly::platform {

struct LocalDateTime {
  int year = 0;
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int dayOfWeek = 0;  // 0 = Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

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
