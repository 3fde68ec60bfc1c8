// A moment of the local calendar and clock, as the date functions read it.
#pragma once

namespace wrenly::platform {

struct LocalDateTime {
  int year = 0;
  int month = 0;      // 1..12
  int day = 0;        // 1..31
  int dayOfWeek = 0;  // 0 = Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

}  // namespace wrenly::platform
