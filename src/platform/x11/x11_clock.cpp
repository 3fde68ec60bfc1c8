// The clock: CLOCK_MONOTONIC for ticks and waits, the C library's local time for dates.
#include "platform/x11/x11_clock.h"

#include <time.h>

#include <algorithm>
#include <cerrno>

#include "platform/posix/stop_signals.h"

namespace wrenly::x11 {

namespace {

// A signal cuts a wait short, but one that comes just before the wait begins does not; waiting
// in slices bounds how long such a signal waits to be seen.
constexpr std::uint32_t kSliceMs = 50;

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

std::uint32_t X11Clock::Milliseconds() {
  return static_cast<std::uint32_t>(MonotonicNs() / 1'000'000);
}

void X11Clock::Sleep(std::uint32_t ms) {
  display_.Flush();
  const long long end = MonotonicNs() + ms * 1'000'000LL;
  while (platform::posix::StopSignalExitCode() == 0 && !display_.lost()) {
    const long long left = end - MonotonicNs();
    if (left <= 0) return;
    const long long slice = std::min<long long>(left, kSliceMs * 1'000'000LL);
    const timespec wait{static_cast<time_t>(slice / 1'000'000'000),
                        static_cast<long>(slice % 1'000'000'000)};
    nanosleep(&wait, nullptr);
  }
}

platform::LocalDateTime X11Clock::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  platform::LocalDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.dayOfWeek = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
  return t;
}

}  // namespace wrenly::x11
