// The locale's data through GetLocaleInfoEx; its pictures rewritten in the date pattern letters
// of the macro language; the Japanese eras from the system's calendar data.
#include "platform/win32/os/date_locale_win32.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "common/text/sjis.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

constexpr const wchar_t* kEraKey =
    L"SYSTEM\\CurrentControlSet\\Control\\Nls\\Calendars\\Japanese\\Eras";

std::wstring LocaleText(const wchar_t* locale, LCTYPE type) {
  wchar_t buffer[256];
  const int length = GetLocaleInfoEx(locale, type, buffer, 256);
  return length > 0 ? std::wstring(buffer, static_cast<std::size_t>(length - 1)) : std::wstring();
}

// Literal text in double quotes; a double quote itself in single quotes.
std::string Quote(std::string_view literal) {
  std::string out;
  for (std::size_t start = 0; start <= literal.size();) {
    const std::size_t quote = std::min(literal.find('"', start), literal.size());
    if (quote > start) out.append("\"").append(literal.substr(start, quote - start)).append("\"");
    if (quote == literal.size()) break;
    out += "'\"'";
    start = quote + 1;
  }
  return out;
}

bool IsPictureLetter(wchar_t c) {
  return std::wstring_view(L"dMygHhmst").find(c) != std::wstring_view::npos;
}

// The pattern letters for a run of one picture letter. Our hours are on the 12-hour clock when a
// morning/afternoon marker follows, as the pictures' h with tt is; t and tt both give the
// locale's marker.
std::string PatternOf(wchar_t letter, std::size_t run) {
  switch (letter) {
    case L'd':
      return run == 1 ? "d" : run == 2 ? "dd" : run == 3 ? "ddd" : "dddd";
    case L'M':
      return run == 1 ? "m" : run == 2 ? "mm" : run == 3 ? "mmm" : "mmmm";
    case L'y':
      return run <= 2 ? "yy" : "yyyy";
    case L'g':
      return run == 1 ? "g" : "gg";
    case L'h':
    case L'H':
      return run == 1 ? "h" : "hh";
    case L'm':
      return run == 1 ? "n" : "nn";
    case L's':
      return run == 1 ? "s" : "ss";
    default:
      return "ampm";
  }
}

// Text between single quotes, two of which stand for one; gives the position after the closing
// quote.
std::size_t ReadQuoted(std::wstring_view picture, std::size_t pos, std::wstring& literal) {
  while (pos < picture.size()) {
    if (picture[pos] != L'\'') {
      literal += picture[pos++];
    } else if (pos + 1 < picture.size() && picture[pos + 1] == L'\'') {
      literal += L'\'';
      pos += 2;
    } else {
      return pos + 1;
    }
  }
  return pos;
}

// A picture's letters become pattern letters, the locale's separator outside quotes becomes the
// placeholder that stands for it ("/" or ":"), and every other text is quoted.
std::string Translate(std::wstring_view picture, std::wstring_view separator, char placeholder) {
  std::string pattern;
  std::wstring literal;
  const auto flush = [&] {
    if (!literal.empty()) pattern += Quote(SjisFromWide(literal));
    literal.clear();
  };
  for (std::size_t pos = 0; pos < picture.size();) {
    const wchar_t c = picture[pos];
    if (c == L'\'') {
      pos = ReadQuoted(picture, pos + 1, literal);
    } else if (!separator.empty() && picture.substr(pos, separator.size()) == separator) {
      flush();
      pattern += placeholder;
      pos += separator.size();
    } else if (IsPictureLetter(c)) {
      const std::size_t end = std::min(picture.find_first_not_of(c, pos), picture.size());
      flush();
      pattern += PatternOf(c, end - pos);
      pos = end;
    } else {
      literal += c;
      ++pos;
    }
  }
  flush();
  return pattern;
}

void SortByFirstDay(std::vector<Era>& eras) {
  std::sort(eras.begin(), eras.end(), [](const Era& a, const Era& b) {
    return std::tie(a.startYear, a.startMonth, a.startDay) <
           std::tie(b.startYear, b.startMonth, b.startDay);
  });
}

std::optional<Era> ParseRegistryEra(const wchar_t* name, std::wstring_view data) {
  Era era;
  if (std::swscanf(name, L"%d %d %d", &era.startYear, &era.startMonth, &era.startDay) != 3 ||
      era.startYear < 1) {
    return std::nullopt;
  }
  const std::size_t nameEnd = std::min(data.find(L'_'), data.size());
  era.longName = SjisFromWide(data.substr(0, nameEnd));
  if (era.longName.empty()) return std::nullopt;
  const std::wstring_view rest = data.substr(std::min(nameEnd + 1, data.size()));
  era.shortName = SjisFromWide(rest.substr(0, rest.find(L'_')));
  if (era.shortName.empty()) era.shortName = text::jCopy(era.longName, 1, 1);
  return era;
}

std::vector<std::wstring> CalendarTexts(const wchar_t* locale, CALTYPE type) {
  std::vector<std::wstring> texts;
  EnumCalendarInfoExEx(
      [](LPWSTR value, CALID, LPWSTR, LPARAM found) -> BOOL {
        reinterpret_cast<std::vector<std::wstring>*>(found)->emplace_back(value);
        return TRUE;
      },
      locale, CAL_JAPAN, nullptr, type, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// The calendar functions name each era and its first year but not its first day; the era then
// counts from the first of January of that year.
std::vector<Era> ErasFromCalendar(const wchar_t* locale) {
  const std::vector<std::wstring> names = CalendarTexts(locale, CAL_SERASTRING);
  const std::vector<std::wstring> years = CalendarTexts(locale, CAL_IYEAROFFSETRANGE);
  std::vector<Era> eras;
  for (std::size_t i = 0; i < names.size() && i < years.size(); ++i) {
    Era era;
    era.startYear = static_cast<int>(std::wcstol(years[i].c_str(), nullptr, 10));
    era.longName = SjisFromWide(names[i]);
    era.shortName = text::jCopy(era.longName, 1, 1);
    if (era.startYear >= 1 && !era.longName.empty()) eras.push_back(std::move(era));
  }
  SortByFirstDay(eras);
  return eras;
}

// The system keeps the eras with their first days in the registry; older systems only have
// the calendar functions.
std::vector<Era> JapaneseEras(const wchar_t* locale) {
  std::vector<Era> eras = ErasFromRegistry(HKEY_LOCAL_MACHINE, kEraKey);
  return eras.empty() ? ErasFromCalendar(locale) : eras;
}

}  // namespace

std::vector<Era> ErasFromRegistry(HKEY root, const wchar_t* subkey) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, subkey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
  std::vector<Era> eras;
  for (DWORD index = 0;; ++index) {
    wchar_t name[64];
    DWORD nameLength = 64;
    wchar_t data[128];
    DWORD dataBytes = sizeof data;
    DWORD type = 0;
    const LSTATUS status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                         reinterpret_cast<BYTE*>(data), &dataBytes);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status != ERROR_SUCCESS || type != REG_SZ) continue;
    std::wstring_view value(data, dataBytes / sizeof(wchar_t));
    value = value.substr(0, value.find(L'\0'));
    if (std::optional<Era> era = ParseRegistryEra(name, value)) eras.push_back(std::move(*era));
  }
  RegCloseKey(key);
  SortByFirstDay(eras);
  return eras;
}

DateLocale ReadDateLocale(const wchar_t* localeName) {
  const wchar_t* locale =
      localeName == nullptr || IsValidLocaleName(localeName) ? localeName : LOCALE_NAME_INVARIANT;
  const auto text = [locale](LCTYPE type) { return LocaleText(locale, type); };
  const auto name = [&text](LCTYPE type) { return SjisFromWide(text(type)); };
  DateLocale dates;
  const std::wstring dateSeparator = text(LOCALE_SDATE);
  const std::wstring timeSeparator = text(LOCALE_STIME);
  if (!dateSeparator.empty()) dates.dateSeparator = SjisFromWide(dateSeparator);
  if (!timeSeparator.empty()) dates.timeSeparator = SjisFromWide(timeSeparator);
  dates.shortDateFormat = Translate(text(LOCALE_SSHORTDATE), dateSeparator, '/');
  dates.longDateFormat = Translate(text(LOCALE_SLONGDATE), dateSeparator, '/');
  dates.shortTimeFormat = Translate(text(LOCALE_SSHORTTIME), timeSeparator, ':');
  dates.longTimeFormat = Translate(text(LOCALE_STIMEFORMAT), timeSeparator, ':');
  // The system counts the days from Monday, ours from Sunday.
  for (unsigned day = 0; day < 7; ++day) {
    const unsigned fromMonday = (day + 6) % 7;
    dates.shortDayNames[day] = name(LOCALE_SABBREVDAYNAME1 + fromMonday);
    dates.longDayNames[day] = name(LOCALE_SDAYNAME1 + fromMonday);
  }
  for (unsigned month = 0; month < 12; ++month) {
    dates.shortMonthNames[month] = name(LOCALE_SABBREVMONTHNAME1 + month);
    dates.longMonthNames[month] = name(LOCALE_SMONTHNAME1 + month);
  }
  dates.amDesignator = name(LOCALE_S1159);
  dates.pmDesignator = name(LOCALE_S2359);
  if (text(LOCALE_SISO639LANGNAME) == L"ja") dates.eras = JapaneseEras(locale);
  return dates;
}

}  // namespace wrenly::platform::win32
