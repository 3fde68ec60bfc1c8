// The date names and formats of the POSIX locale the program runs under.
#pragma once

#include <string>

#include "platform/date_locale.h"

namespace wrenly::platform::posix {

// The locale that decides dates: the first non-empty one of LC_ALL, LC_TIME and LANG; "C" when
// none is set.
std::string DateLocaleName();

// The names, formats, separators and eras of a named locale, converted to code page 932. A
// locale that is not installed gives the C locale's (English names, mm/dd/yy, hh:nn:ss).
DateLocale ReadDateLocale(const std::string& localeName);

// ReadDateLocale(DateLocaleName()).
DateLocale ReadDateLocaleFromEnvironment();

}  // namespace wrenly::platform::posix
