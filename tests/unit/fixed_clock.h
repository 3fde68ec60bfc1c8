// A clock for tests: the local date and time it is given, reading after reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace wrenly::test {

// Now() gives the readings in turn and then the last one again; Sleep() does nothing.
class FixedClock : public platform::Clock {
 public:
  explicit FixedClock(std::vector<platform::LocalDateTime> readings)
      : readings_(std::move(readings)) {}

  std::uint32_t Milliseconds() override { return 0; }
  void Sleep(std::uint32_t) override {}
  platform::LocalDateTime Now() override {
    const std::size_t index = reads < readings_.size() ? reads : readings_.size() - 1;
    ++reads;
    return readings_[index];
  }

  std::size_t reads = 0;

 private:
  std::vector<platform::LocalDateTime> readings_;
};

}  // namespace wrenly::test
