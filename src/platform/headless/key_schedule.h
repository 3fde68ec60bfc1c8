// Keys the simulated user presses and releases at a given driver turn or virtual time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/headless/headless_input.h"

namespace wrenly::headless {

// A turn is one call of the session's message processing, which the driver makes before every
// macro line: turn 1 comes before the first line. Milliseconds count virtual time from the start.
enum class KeyMoment { Turn, Millisecond };

struct ScheduledKey {
  int vk = 0;
  bool down = true;
  KeyMoment moment = KeyMoment::Turn;
  std::uint64_t at = 0;
};

class KeySchedule {
 public:
  KeySchedule(HeadlessInput& input, const std::vector<ScheduledKey>& keys);

  // Applies, once each and in the order they were written, the keys due by this turn or time.
  void ApplyTurn(std::uint64_t turn) {
    if (nextByTurn_ < byTurn_.size()) Apply(byTurn_, nextByTurn_, turn);  // every turn asks
  }
  void ApplyTime(std::uint64_t ms) { Apply(byTime_, nextByTime_, ms); }

 private:
  void Apply(const std::vector<ScheduledKey>& keys, std::size_t& next, std::uint64_t now);

  HeadlessInput& input_;
  std::vector<ScheduledKey> byTurn_;
  std::vector<ScheduledKey> byTime_;
  std::size_t nextByTurn_ = 0;
  std::size_t nextByTime_ = 0;
};

}  // namespace wrenly::headless
