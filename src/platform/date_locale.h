// The names and formats of dates and times that the user's locale gives.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace wrenly::platform {

// An era of the locale's calendar, from its first day on.
struct Era {
  int startYear = 1;
  int startMonth = 1;
  int startDay = 1;
  int firstYear = 1;      // the era's year number on its first day
  std::string shortName;  // e.g. 令
  std::string longName;   // e.g. 令和
};

// All texts in code page 932. The formats are written in the date pattern letters of the
// language (d, m, y, h, n, s, ampm, quoted text), where "/" and ":" stand for the separators.
struct DateLocale {
  std::string shortDateFormat;  // e.g. yyyy/mm/dd
  std::string longDateFormat;   // e.g. yyyy"年"m"月"d"日"
  std::string shortTimeFormat;  // e.g. h:nn
  std::string longTimeFormat;   // e.g. h:nn:ss
  std::string dateSeparator = "/";
  std::string timeSeparator = ":";
  std::array<std::string, 12> shortMonthNames;
  std::array<std::string, 12> longMonthNames;
  std::array<std::string, 7> shortDayNames;  // Sunday first
  std::array<std::string, 7> longDayNames;
  std::string amDesignator;  // e.g. AM, or 午前
  std::string pmDesignator;
  // In order of their first days. Empty: the year counts from the Gregorian epoch and there is
  // no era name.
  std::vector<Era> eras;
};

}  // namespace wrenly::platform
