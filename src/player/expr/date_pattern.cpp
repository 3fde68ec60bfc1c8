// Date patterns: runs of pattern letters replaced by parts of the date, everything else copied.
#include "player/expr/date_pattern.h"

#include "common/text/letter_case.h"
#include "common/text/sjis.h"

namespace wrenly::expr {
namespace {

using platform::DateLocale;
using platform::LocalDateTime;

// The locale's own formats may name other formats once; deeper ones give nothing, so a format
// that names itself cannot loop.
constexpr int kMaxFormatDepth = 2;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsLetter(char c) { return Upper(c) >= 'A' && Upper(c) <= 'Z'; }

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && text::EqualsIgnoringCase(s.substr(0, prefix.size()), prefix);
}

std::string Number(int value, int digits) {
  std::string text = std::to_string(value);
  if (text.size() < static_cast<std::size_t>(digits)) {
    text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
  }
  return text;
}

bool IsMidnight(const LocalDateTime& when) {
  return when.hour == 0 && when.minute == 0 && when.second == 0 && when.millisecond == 0;
}

bool IsAmPmMarker(std::string_view rest) {
  return StartsWithIgnoringCase(rest, "am/pm") || StartsWithIgnoringCase(rest, "a/p") ||
         StartsWithIgnoringCase(rest, "ampm");
}

// An hour is on the 12-hour clock when a morning/afternoon marker follows it before the next
// hour; quoted text is passed over.
bool TwelveHourClockAhead(std::string_view rest) {
  char quote = 0;
  for (std::size_t pos = 0; pos < rest.size(); pos += text::jCharLength(rest, pos)) {
    const char c = rest[pos];
    if (text::jCharLength(rest, pos) == 2) continue;
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (Upper(c) == 'H') {
      return false;
    } else if (Upper(c) == 'A' && IsAmPmMarker(rest.substr(pos))) {
      return true;
    }
  }
  return false;
}

// The era the date falls in, or nullptr before the first (or when the calendar has none).
const platform::Era* EraOf(const LocalDateTime& when, const DateLocale& locale) {
  const platform::Era* found = nullptr;
  for (const platform::Era& era : locale.eras) {
    const bool started = when.year != era.startYear     ? when.year > era.startYear
                         : when.month != era.startMonth ? when.month > era.startMonth
                                                        : when.day >= era.startDay;
    if (started) found = &era;
  }
  return found;
}

class DateFormatter {
 public:
  DateFormatter(const LocalDateTime& when, const DateLocale& locale)
      : when_(when), locale_(locale) {}

  void Append(std::string_view pattern, int depth);
  std::string Result() && {
    if (out_.size() > kMaxDateText) out_.resize(kMaxDateText);
    return std::move(out_);
  }

 private:
  std::size_t AppendToken(std::string_view pattern, std::size_t pos, char& lastLetter, int depth);
  std::size_t AppendLetterA(std::string_view rest);
  void AppendDayRun(int run, int depth);
  void AppendMonthRun(int run);
  void AppendHour(int run, std::string_view rest);
  void AppendFormat(const std::string& format, int depth) {
    if (depth + 1 < kMaxFormatDepth) Append(format, depth + 1);
  }
  int EraYear() const {
    const platform::Era* era = EraOf(when_, locale_);
    return era != nullptr ? era->firstYear + (when_.year - era->startYear) : when_.year;
  }

  const LocalDateTime& when_;
  const DateLocale& locale_;
  std::string out_;
};

void DateFormatter::Append(std::string_view pattern, int depth) {
  char lastLetter = 0;  // the minutes rule looks back at letters only
  for (std::size_t pos = 0; pos < pattern.size() && out_.size() < kMaxDateText;) {
    pos = AppendToken(pattern, pos, lastLetter, depth);
  }
}

// Formats the token at pos and gives the position after it.
std::size_t DateFormatter::AppendToken(std::string_view pattern, std::size_t pos, char& lastLetter,
                                       int depth) {
  const std::size_t length = text::jCharLength(pattern, pos);
  if (length != 1) {
    out_.append(pattern.substr(pos, length));
    return length == 0 ? pattern.size() : pos + length;
  }
  const char c = pattern[pos];
  if (c == '"' || c == '\'') {
    const std::size_t close = pattern.find(c, pos + 1);  // a trail byte is never a quote
    const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
    out_.append(pattern.substr(pos + 1, end - pos - 1));
    return end == pattern.size() ? end : end + 1;
  }
  if (c == '/') out_ += locale_.dateSeparator;
  if (c == ':') out_ += locale_.timeSeparator;
  if (!IsLetter(c)) {
    if (c != '/' && c != ':') out_.push_back(c);
    return pos + 1;
  }
  char letter = Upper(c);
  std::size_t end = pos + 1;
  while (end < pattern.size() && Upper(pattern[end]) == letter) ++end;
  const int run = static_cast<int>(end - pos);
  if (letter == 'M' && lastLetter == 'H' && run <= 2) letter = 'N';
  lastLetter = letter;
  switch (letter) {
    case 'C':
      AppendFormat(locale_.shortDateFormat, depth);
      if (!IsMidnight(when_)) {
        out_.push_back(' ');
        AppendFormat(locale_.longTimeFormat, depth);
      }
      return end;
    case 'D':
      AppendDayRun(run, depth);
      return end;
    case 'A':
      return pos + AppendLetterA(pattern.substr(pos));
    case 'E':
      out_ += Number(EraYear(), run == 1 ? 1 : 2);
      return end;
    case 'G': {
      const platform::Era* era = EraOf(when_, locale_);
      if (era != nullptr) out_ += run == 1 ? era->shortName : era->longName;
      return end;
    }
    case 'M':
      AppendMonthRun(run);
      return end;
    case 'Y':
      out_ += run <= 2 ? Number(when_.year % 100, 2) : Number(when_.year, 4);
      return end;
    case 'H':
      AppendHour(run, pattern.substr(end));
      return end;
    case 'N':
      out_ += Number(when_.minute, run == 1 ? 1 : 2);
      return end;
    case 'S':
      out_ += Number(when_.second, run == 1 ? 1 : 2);
      return end;
    case 'T':
      AppendFormat(run == 1 ? locale_.shortTimeFormat : locale_.longTimeFormat, depth);
      return end;
    default:
      out_.append(pattern.substr(pos, end - pos));
      return end;
  }
}

// The tokens that begin with a: markers of morning and afternoon, and day names. Gives the
// number of bytes used.
std::size_t DateFormatter::AppendLetterA(std::string_view rest) {
  const bool morning = when_.hour < 12;
  if (StartsWithIgnoringCase(rest, "am/pm")) {
    out_.append(rest.substr(morning ? 0 : 3, 2));
    return 5;
  }
  if (StartsWithIgnoringCase(rest, "a/p")) {
    out_.push_back(rest[morning ? 0 : 2]);
    return 3;
  }
  if (StartsWithIgnoringCase(rest, "ampm")) {
    out_ += morning ? locale_.amDesignator : locale_.pmDesignator;
    return 4;
  }
  if (StartsWithIgnoringCase(rest, "aaaa")) {
    out_ += locale_.longDayNames[static_cast<std::size_t>(when_.dayOfWeek) % 7];
    return 4;
  }
  if (StartsWithIgnoringCase(rest, "aaa")) {
    out_ += locale_.shortDayNames[static_cast<std::size_t>(when_.dayOfWeek) % 7];
    return 3;
  }
  out_.push_back(rest[0]);
  return 1;
}

void DateFormatter::AppendDayRun(int run, int depth) {
  const auto weekday = static_cast<std::size_t>(when_.dayOfWeek) % 7;
  switch (run) {
    case 1:
      out_ += Number(when_.day, 1);
      break;
    case 2:
      out_ += Number(when_.day, 2);
      break;
    case 3:
      out_ += locale_.shortDayNames[weekday];
      break;
    case 4:
      out_ += locale_.longDayNames[weekday];
      break;
    case 5:
      AppendFormat(locale_.shortDateFormat, depth);
      break;
    default:
      AppendFormat(locale_.longDateFormat, depth);
      break;
  }
}

void DateFormatter::AppendMonthRun(int run) {
  const auto month = static_cast<std::size_t>(when_.month + 11) % 12;
  if (run <= 2) {
    out_ += Number(when_.month, run);
  } else {
    out_ += run == 3 ? locale_.shortMonthNames[month] : locale_.longMonthNames[month];
  }
}

void DateFormatter::AppendHour(int run, std::string_view rest) {
  int hour = when_.hour;
  if (TwelveHourClockAhead(rest)) {
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  out_ += Number(hour, run == 1 ? 1 : 2);
}

}  // namespace

std::string FormatDateTime(std::string_view pattern, const LocalDateTime& when,
                           const DateLocale& locale) {
  pattern = text::Visible(pattern);
  DateFormatter formatter(when, locale);
  formatter.Append(pattern.empty() ? std::string_view("c") : pattern, 0);
  return std::move(formatter).Result();
}

// Patterns shorter than three characters are padded with blanks for the first test, so zz does
// not count as zzz.
std::string FormatDate(std::string_view pattern, platform::Clock& clock, const DateLocale& locale) {
  const int length = text::jLength(pattern);
  if (text::jUpperCase(text::jPadLeft(pattern, 3)) == "ZZZ") {
    std::string formatted =
        FormatDateTime(text::jCopy(pattern, 1, length - 3), clock.Now(), locale);
    return formatted + Number(clock.Now().millisecond, 3);
  }
  if (text::jUpperCase(text::jPadLeft(pattern, 1)) == "Z") {
    std::string formatted =
        FormatDateTime(text::jCopy(pattern, 1, length - 1), clock.Now(), locale);
    return formatted + Number(clock.Now().millisecond, 1);
  }
  return FormatDateTime(pattern, clock.Now(), locale);
}

const DateLocale& CLocaleDates() {
  static const DateLocale dates = [] {
    DateLocale built;
    built.shortDateFormat = "mm/dd/yy";
    built.longDateFormat = "mm/dd/yy";
    built.shortTimeFormat = "hh:nn";
    built.longTimeFormat = "hh:nn:ss";
    built.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    built.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    built.shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    built.longDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                          "Thursday", "Friday", "Saturday"};
    built.amDesignator = "AM";
    built.pmDesignator = "PM";
    return built;
  }();
  return dates;
}

}  // namespace wrenly::expr
