// The locale database read through nl_langinfo_l, leaving the process's own locale untouched;
// strftime formats are rewritten in the date pattern letters of the macro language.
#include "platform/posix/date_locale_posix.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/text/encoding.h"
#include "common/text/sjis.h"

namespace wrenly::platform::posix {
namespace {

class LocaleHandle {
 public:
  explicit LocaleHandle(const std::string& name)
      : handle_(newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(0))) {}
  ~LocaleHandle() {
    if (handle_ != static_cast<locale_t>(0)) freelocale(handle_);
  }
  LocaleHandle(const LocaleHandle&) = delete;
  LocaleHandle& operator=(const LocaleHandle&) = delete;

  bool Valid() const { return handle_ != static_cast<locale_t>(0); }
  std::string_view Item(nl_item item) const { return nl_langinfo_l(item, handle_); }
  locale_t Get() const { return handle_; }

 private:
  locale_t handle_;
};

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Texts of another code set go through UTF-8; what cannot be converted becomes "?".
std::string ToCp932(std::string_view raw, std::string_view codeset) {
  if (IsAscii(raw)) return std::string(raw);
  if (codeset == "UTF-8" || codeset == "utf8") return text::Utf8ToCp932(raw);
  const iconv_t converter = iconv_open("UTF-8", std::string(codeset).c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(raw.size(), '?');
  std::string in(raw);
  std::string out(raw.size() * 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const bool ok =
      iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!ok) return std::string(raw.size(), '?');
  out.resize(out.size() - outLeft);
  return text::Utf8ToCp932(out);
}

std::string TrimBlanks(std::string s) {
  const std::size_t begin = s.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// One piece of a strftime format: a conversion, or literal text when conversion is 0.
struct FormatItem {
  char conversion = 0;
  bool noPadding = false;  // the "-" flag
  std::string literal;
};

const char* CompositeOf(char conversion) {
  switch (conversion) {
    case 'D':
      return "%m/%d/%y";
    case 'F':
      return "%Y-%m-%d";
    case 'T':
      return "%H:%M:%S";
    case 'R':
      return "%H:%M";
    case 'r':
      return "%I:%M:%S %p";
    default:
      return nullptr;
  }
}

void AppendLiteral(std::vector<FormatItem>& items, std::string_view text) {
  if (items.empty() || items.back().conversion != 0) items.emplace_back();
  items.back().literal += text;
}

std::vector<FormatItem> SplitFormat(std::string_view format) {
  std::vector<FormatItem> items;
  for (std::size_t pos = 0; pos < format.size();) {
    if (format[pos] != '%' || pos + 1 >= format.size()) {
      AppendLiteral(items, format.substr(pos++, 1));
      continue;
    }
    ++pos;
    bool noPadding = false;
    for (; pos < format.size() &&
           std::string_view("-_0^#EO").find(format[pos]) != std::string_view::npos;
         ++pos) {
      noPadding = noPadding || format[pos] == '-';
    }
    if (pos >= format.size()) break;
    const char conversion = format[pos++];
    if (const char* composite = CompositeOf(conversion)) {
      for (FormatItem& inner : SplitFormat(composite)) {
        if (inner.conversion == 0)
          AppendLiteral(items, inner.literal);
        else
          items.push_back(std::move(inner));
      }
    } else if (conversion == '%' || conversion == 'n' || conversion == 't') {
      AppendLiteral(items, conversion == '%' ? "%" : conversion == 'n' ? "\n" : "\t");
    } else {
      items.push_back({conversion, noPadding, {}});
    }
  }
  return items;
}

// The pattern letters for a conversion; empty for conversions the patterns cannot express.
std::string PatternOf(const FormatItem& item) {
  const bool pad = !item.noPadding;
  switch (item.conversion) {
    case 'Y':
      return "yyyy";
    case 'y':
      return "yy";
    case 'm':
      return pad ? "mm" : "m";
    case 'd':
      return pad ? "dd" : "d";
    case 'e':
      return "d";
    case 'b':
    case 'h':
      return "mmm";
    case 'B':
      return "mmmm";
    case 'a':
      return "ddd";
    case 'A':
      return "dddd";
    case 'H':
    case 'I':
      return pad ? "hh" : "h";
    case 'k':
    case 'l':
      return "h";
    case 'M':
      return pad ? "nn" : "n";
    case 'S':
      return pad ? "ss" : "s";
    case 'p':
    case 'P':
      return "ampm";
    default:
      return {};
  }
}

// Literal text in double quotes; a double quote itself in single quotes.
std::string Quote(std::string_view literal) {
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t quote = literal.find('"', start);
    const std::string_view part = literal.substr(
        start, quote == std::string_view::npos ? std::string_view::npos : quote - start);
    if (!part.empty()) out += "\"" + std::string(part) + "\"";
    if (quote == std::string_view::npos) return out;
    out += "'\"'";
    start = quote + 1;
  }
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Two conversions of the same letter must not run together (%d%a is not ddddd).
void AppendPiece(std::string& pattern, const std::string& piece) {
  if (!pattern.empty() && !piece.empty() && Upper(pattern.back()) == Upper(piece.front())) {
    pattern += "\"\"";
  }
  pattern += piece;
}

std::string Translate(const std::vector<FormatItem>& items) {
  std::string pattern;
  for (const FormatItem& item : items) {
    AppendPiece(pattern, item.conversion == 0 ? Quote(item.literal) : PatternOf(item));
  }
  return pattern;
}

// The numeric fields of a format (conversions in `fields`), with the literal text between the
// first two when that is made of punctuation and blanks only.
struct NumericFields {
  std::vector<std::string> patterns;
  std::string separator;
};

NumericFields FindNumericFields(const std::vector<FormatItem>& items, std::string_view fields) {
  NumericFields found;
  std::string between;
  for (const FormatItem& item : items) {
    if (item.conversion != 0 && fields.find(item.conversion) != std::string_view::npos) {
      if (found.patterns.size() == 1) found.separator = between;
      found.patterns.push_back(PatternOf(item));
    } else if (item.conversion == 0 && found.patterns.size() == 1) {
      between += item.literal;
    }
  }
  const bool punctuation = std::all_of(between.begin(), between.end(), [](char c) {
    return c == ' ' || (c > ' ' && c < 0x7F && !std::isalnum(static_cast<unsigned char>(c)));
  });
  if (!punctuation || TrimBlanks(found.separator).empty()) found.separator.clear();
  return found;
}

std::string Join(const std::vector<std::string>& parts, std::size_t count, char placeholder) {
  std::string joined;
  for (std::size_t i = 0; i < count && i < parts.size(); ++i) {
    if (i > 0) joined.push_back(placeholder);
    joined += parts[i];
  }
  return joined;
}

// Short forms use the numeric fields of the locale's format in its order, joined by the
// separator placeholder ("/" or ":"), as the short forms of a desktop locale are.
void FillFormats(DateLocale& locale, std::string_view dateFormat, std::string_view timeFormat) {
  const std::vector<FormatItem> dateItems = SplitFormat(dateFormat);
  const std::vector<FormatItem> timeItems = SplitFormat(timeFormat);
  locale.longDateFormat = Translate(dateItems);
  locale.longTimeFormat = Translate(timeItems);

  const NumericFields date = FindNumericFields(dateItems, "Yymde");
  locale.shortDateFormat =
      date.patterns.size() >= 2 ? Join(date.patterns, 3, '/') : locale.longDateFormat;
  if (!date.separator.empty()) locale.dateSeparator = date.separator;

  const NumericFields time = FindNumericFields(timeItems, "HkIlMS");
  const bool twelveHour = std::any_of(
      timeItems.begin(), timeItems.end(),
      [](const FormatItem& item) { return item.conversion == 'p' || item.conversion == 'P'; });
  locale.shortTimeFormat = time.patterns.size() >= 2
                               ? Join(time.patterns, 2, ':') + (twelveHour ? " ampm" : "")
                               : locale.longTimeFormat;
  if (!time.separator.empty()) locale.timeSeparator = time.separator;
}

// Era entries: direction:offset:start:end:name:format. glibc gives them separated by zero
// bytes with their count apart; POSIX separates them by semicolons.
std::vector<std::string> EraEntries(const LocaleHandle& locale) {
  std::vector<std::string> entries;
  const char* era = nl_langinfo_l(ERA, locale.Get());
#if defined(__GLIBC__)
  // A word item: its value is the low 32 bits of the pointer given back, the rest is noise.
  const auto count = static_cast<std::uint32_t>(
      reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_TIME_ERA_NUM_ENTRIES, locale.Get())));
  for (std::uint32_t i = 0; i < count; ++i, era += std::strlen(era) + 1) entries.emplace_back(era);
#else
  std::string_view all(era);
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = std::min(all.find(';', start), all.size());
    entries.emplace_back(all.substr(start, end - start));
    start = end + 1;
  }
#endif
  return entries;
}

std::vector<std::string_view> SplitFields(std::string_view entry, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = entry.find(separator, start);
    fields.push_back(
        entry.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

bool ReadInt(std::string_view s, int& value) {
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size();
}

// Eras counted forwards from a start in the common era; the others cannot hold a clock's date.
std::optional<Era> ParseEra(std::string_view entry, std::string_view codeset) {
  const std::vector<std::string_view> fields = SplitFields(entry, ':');
  if (fields.size() < 5 || fields[0] != "+") return std::nullopt;
  const std::vector<std::string_view> start = SplitFields(fields[2], '/');
  Era era;
  if (start.size() != 3 || !ReadInt(fields[1], era.firstYear) ||
      !ReadInt(start[0], era.startYear) || !ReadInt(start[1], era.startMonth) ||
      !ReadInt(start[2], era.startDay) || era.startYear < 1) {
    return std::nullopt;
  }
  era.longName = ToCp932(fields[4], codeset);
  era.shortName = text::jCopy(era.longName, 1, 1);
  if (era.longName.empty()) return std::nullopt;
  return era;
}

std::vector<Era> ReadEras(const LocaleHandle& locale, std::string_view codeset) {
  std::vector<Era> eras;
  for (const std::string& entry : EraEntries(locale)) {
    if (std::optional<Era> era = ParseEra(entry, codeset)) eras.push_back(std::move(*era));
  }
  std::sort(eras.begin(), eras.end(), [](const Era& a, const Era& b) {
    return std::tie(a.startYear, a.startMonth, a.startDay) <
           std::tie(b.startYear, b.startMonth, b.startDay);
  });
  return eras;
}

constexpr std::array<nl_item, 7> kShortDays = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4,
                                               ABDAY_5, ABDAY_6, ABDAY_7};
constexpr std::array<nl_item, 7> kLongDays = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
constexpr std::array<nl_item, 12> kShortMonths = {ABMON_1, ABMON_2,  ABMON_3,  ABMON_4,
                                                  ABMON_5, ABMON_6,  ABMON_7,  ABMON_8,
                                                  ABMON_9, ABMON_10, ABMON_11, ABMON_12};
constexpr std::array<nl_item, 12> kLongMonths = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                                 MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};

DateLocale ReadFrom(const LocaleHandle& handle) {
  const std::string codeset(handle.Item(CODESET));
  // Names are trimmed: some locales pad the short month names to equal width.
  const auto name = [&](nl_item item) { return TrimBlanks(ToCp932(handle.Item(item), codeset)); };
  DateLocale locale;
  for (std::size_t i = 0; i < 7; ++i) {
    locale.shortDayNames[i] = name(kShortDays[i]);
    locale.longDayNames[i] = name(kLongDays[i]);
  }
  for (std::size_t i = 0; i < 12; ++i) {
    locale.shortMonthNames[i] = name(kShortMonths[i]);
    locale.longMonthNames[i] = name(kLongMonths[i]);
  }
  locale.amDesignator = name(AM_STR);
  locale.pmDesignator = name(PM_STR);
  FillFormats(locale, ToCp932(handle.Item(D_FMT), codeset), ToCp932(handle.Item(T_FMT), codeset));
  locale.eras = ReadEras(handle, codeset);
  return locale;
}

}  // namespace

std::string DateLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

DateLocale ReadDateLocale(const std::string& localeName) {
  const LocaleHandle named(localeName);
  if (named.Valid()) return ReadFrom(named);
  const LocaleHandle fallback("C");
  return ReadFrom(fallback);
}

DateLocale ReadDateLocaleFromEnvironment() { return ReadDateLocale(DateLocaleName()); }

}  // namespace wrenly::platform::posix
