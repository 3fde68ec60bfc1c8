// Virtual time: a millisecond count moved only by Sleep, and a calendar that follows it.
#include "platform/headless/virtual_clock.h"

#include <chrono>
#include <string>

namespace wrenly::headless {

namespace chrono = std::chrono;

platform::LocalDateTime AddMilliseconds(const platform::LocalDateTime& t, std::uint64_t ms) {
  const chrono::local_days day{chrono::year{t.year} / t.month / t.day};
  const auto moment = day + chrono::hours{t.hour} + chrono::minutes{t.minute} +
                      chrono::seconds{t.second} + chrono::milliseconds{t.millisecond} +
                      chrono::milliseconds{ms};
  const auto newDay = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{newDay};
  const chrono::hh_mm_ss time{moment - newDay};
  platform::LocalDateTime out;
  out.year = static_cast<int>(date.year());
  out.month = static_cast<int>(static_cast<unsigned>(date.month()));
  out.day = static_cast<int>(static_cast<unsigned>(date.day()));
  out.dayOfWeek = static_cast<int>(chrono::weekday{newDay}.c_encoding());
  out.hour = static_cast<int>(time.hours().count());
  out.minute = static_cast<int>(time.minutes().count());
  out.second = static_cast<int>(time.seconds().count());
  out.millisecond = static_cast<int>(time.subseconds().count());
  return out;
}

VirtualClock::VirtualClock(Trace& trace, KeySchedule& keys, platform::LocalDateTime start,
                           std::optional<std::uint32_t> randomSeed)
    : trace_(trace), keys_(keys), start_(start), randomSeed_(randomSeed) {}

void VirtualClock::Sleep(std::uint32_t ms) {
  trace_.Write("sleep " + std::to_string(ms));
  trace_.Flush();
  elapsed_ += ms;
  keys_.ApplyTime(elapsed_);
}

void VirtualClock::IdleUntil(std::uint64_t ms) {
  trace_.Write("idle until " + std::to_string(ms));
  trace_.Flush();
  elapsed_ = ms;
  keys_.ApplyTime(elapsed_);
}

platform::LocalDateTime VirtualClock::Now() { return AddMilliseconds(start_, elapsed_); }

}  // namespace wrenly::headless
