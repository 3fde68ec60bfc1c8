// The clock: GetTickCount for ticks and waits, in slices short enough for a stop to be seen.
#include "platform/win32/desktop/win32_clock.h"

#include <windows.h>

#include <algorithm>

namespace wrenly::platform::win32 {

namespace {

// A request to stop sets a flag and wakes nothing; waiting in slices bounds how long it waits to
// be seen.
constexpr std::uint32_t kSliceMs = 50;

}  // namespace

std::uint32_t Win32Clock::Milliseconds() { return GetTickCount(); }

// Unsigned differences of the tick stay right when it wraps during the wait.
void Win32Clock::Sleep(std::uint32_t ms) {
  const std::uint32_t start = GetTickCount();
  while (system_.stopRequest().ExitCode() == 0) {
    const std::uint32_t waited = GetTickCount() - start;
    if (waited >= ms) return;
    ::Sleep(std::min(ms - waited, kSliceMs));
  }
}

}  // namespace wrenly::platform::win32
