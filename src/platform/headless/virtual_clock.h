// The headless desktop's clock: time passes only when the player sleeps.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/headless/key_schedule.h"
#include "platform/headless/trace.h"

namespace wrenly::headless {

class VirtualClock : public platform::Clock {
 public:
  // `start` is the local date and time at virtual time 0.
  VirtualClock(Trace& trace, KeySchedule& keys, platform::LocalDateTime start,
               std::optional<std::uint32_t> randomSeed);

  std::uint32_t Milliseconds() override { return static_cast<std::uint32_t>(elapsed_); }
  // Traced; keys scripted for a moment within the sleep go down (or up) by its end.
  void Sleep(std::uint32_t ms) override;
  // The idle wait of a resident player: time jumps to `ms`, traced as one line.
  void IdleUntil(std::uint64_t ms);
  platform::LocalDateTime Now() override;
  std::optional<std::uint32_t> FixedRandomSeed() override { return randomSeed_; }

 private:
  Trace& trace_;
  KeySchedule& keys_;
  platform::LocalDateTime start_;
  std::optional<std::uint32_t> randomSeed_;
  std::uint64_t elapsed_ = 0;
};

// The local date and time `ms` milliseconds after `t`, across days, months and years.
platform::LocalDateTime AddMilliseconds(const platform::LocalDateTime& t, std::uint64_t ms);

}  // namespace wrenly::headless
