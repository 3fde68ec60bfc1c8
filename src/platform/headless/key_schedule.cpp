// Scripted key events, kept sorted by their moment so that the check before every macro line
// costs one comparison.
#include "platform/headless/key_schedule.h"

#include <algorithm>

namespace wrenly::headless {

KeySchedule::KeySchedule(HeadlessInput& input, const std::vector<ScheduledKey>& keys)
    : input_(input) {
  for (const auto& key : keys) (key.moment == KeyMoment::Turn ? byTurn_ : byTime_).push_back(key);
  const auto earlier = [](const ScheduledKey& a, const ScheduledKey& b) { return a.at < b.at; };
  std::stable_sort(byTurn_.begin(), byTurn_.end(), earlier);
  std::stable_sort(byTime_.begin(), byTime_.end(), earlier);
}

void KeySchedule::Apply(const std::vector<ScheduledKey>& keys, std::size_t& next,
                        std::uint64_t now) {
  for (; next < keys.size() && keys[next].at <= now; ++next) {
    input_.UserKey(keys[next].vk, keys[next].down);
  }
}

}  // namespace wrenly::headless
