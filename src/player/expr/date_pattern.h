// The date function's patterns: the local date and time written by pattern letters.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/date_locale.h"

namespace wrenly::expr {

// The formatted text holds at most this many bytes; more is cut off.
constexpr std::size_t kMaxDateText = 256;

// A date and time written by a pattern (c when the pattern is empty), with the names, formats
// and separators of the locale.
std::string FormatDateTime(std::string_view pattern, const platform::LocalDateTime& when,
                           const platform::DateLocale& locale);

// The date function: a pattern ending in zzz (any case) is formatted without it and followed by
// the milliseconds in three digits, one ending in z by the milliseconds without leading zeros.
// The clock is read once for the formatted part and once more for the milliseconds.
std::string FormatDate(std::string_view pattern, platform::Clock& clock,
                       const platform::DateLocale& locale);

// The English names and the formats of the C locale, for a player given no locale.
const platform::DateLocale& CLocaleDates();

}  // namespace wrenly::expr
