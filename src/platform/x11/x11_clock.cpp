// The clock: CLOCK_MONOTONIC for ticks and waits, the operating-system layer's local time for
// dates.
#include "platform/x11/x11_clock.h"

#include <time.h>

#include <algorithm>
#include <cerrno>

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
  while (system_.stopRequest().ExitCode() == 0 && !display_.lost()) {
    const long long left = end - MonotonicNs();
    if (left <= 0) return;
    const long long slice = std::min<long long>(left, kSliceMs * 1'000'000LL);
    const timespec wait{static_cast<time_t>(slice / 1'000'000'000),
                        static_cast<long>(slice % 1'000'000'000)};
    nanosleep(&wait, nullptr);
  }
}

platform::LocalDateTime X11Clock::Now() { return system_.LocalNow(); }

}  // namespace wrenly::x11
