// The names and formats of dates and times that the user's locale gives.
#pragma once

#include <array>
#include <string>

namespace wrenly::platform {

// All texts in code page 932. Format patterns use the date-pattern letters of the language
// (d, m, y, h, n, s, ...) so that a locale's short and long forms can be expanded like a pattern.
struct DateLocale {
  std::string shortDateFormat;  // e.g. yyyy/mm/dd
  std::string longDateFormat;   // e.g. yyyy'年'm'月'd'日'
  std::string longTimeFormat;   // e.g. h:nn:ss
  char dateSeparator = '/';
  char timeSeparator = ':';
  std::array<std::string, 12> shortMonthNames;
  std::array<std::string, 12> longMonthNames;
  std::array<std::string, 7> shortDayNames;  // Sunday first
  std::array<std::string, 7> longDayNames;
  std::string amDesignator;  // e.g. AM, or 午前
  std::string pmDesignator;
};

}  // namespace wrenly::platform
