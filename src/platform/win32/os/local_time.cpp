// The local date and time of the system clock, from GetLocalTime.
#include "platform/win32/os/local_time.h"

#include <windows.h>

namespace wrenly::platform::win32 {

LocalDateTime LocalNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  LocalDateTime t;
  t.year = now.wYear;
  t.month = now.wMonth;
  t.day = now.wDay;
  t.dayOfWeek = now.wDayOfWeek;  // 0 = Sunday, as ours
  t.hour = now.wHour;
  t.minute = now.wMinute;
  t.second = now.wSecond;
  t.millisecond = now.wMilliseconds;
  return t;
}

}  // namespace wrenly::platform::win32
