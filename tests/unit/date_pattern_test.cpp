// Date patterns against a fixed clock and fixed locale data.
#include "player/expr/date_pattern.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/encoding.h"
#include "fixed_clock.h"

namespace wrenly::expr {
namespace {

using platform::DateLocale;
using platform::LocalDateTime;
using text::Sjis;
using wrenly::test::FixedClock;

// Sunday 9 March 2025, 14:05:07.042.
constexpr LocalDateTime kAfternoon{2025, 3, 9, 0, 14, 5, 7, 42};
// Wednesday 1 January 2025, 00:30:09.005.
constexpr LocalDateTime kAfterMidnight{2025, 1, 1, 3, 0, 30, 9, 5};

// A Japanese desktop's data, filled by hand.
DateLocale JapaneseDates() {
  DateLocale locale;
  locale.shortDateFormat = "yyyy/mm/dd";
  locale.longDateFormat = Sjis("yyyy\"年\"m\"月\"d\"日\"");
  locale.shortTimeFormat = "h:nn";
  locale.longTimeFormat = "h:nn:ss";
  for (std::size_t i = 0; i < 12; ++i) {
    locale.shortMonthNames[i] = std::to_string(i + 1);
    locale.longMonthNames[i] = std::to_string(i + 1) + Sjis("月");
  }
  const char* days[] = {"日", "月", "火", "水", "木", "金", "土"};
  for (std::size_t i = 0; i < 7; ++i) {
    locale.shortDayNames[i] = Sjis(days[i]);
    locale.longDayNames[i] = Sjis(days[i]) + Sjis("曜日");
  }
  locale.amDesignator = Sjis("午前");
  locale.pmDesignator = Sjis("午後");
  locale.eras = {{1989, 1, 8, 1, Sjis("平"), Sjis("平成")},
                 {2019, 5, 1, 1, Sjis("令"), Sjis("令和")}};
  return locale;
}

struct PatternCase {
  std::string pattern;  // code page 932
  std::string expected;
};

void ExpectFormats(const std::vector<PatternCase>& cases, const LocalDateTime& when,
                   const DateLocale& locale) {
  for (const PatternCase& c : cases) {
    EXPECT_EQ(FormatDateTime(c.pattern, when, locale), c.expected) << text::Cp932ToUtf8(c.pattern);
  }
}

TEST(DatePatternTest, PatternLettersInTheCLocale) {
  ExpectFormats(
      {
          {"", "03/09/25 14:05:07"},
          {"c", "03/09/25 14:05:07"},
          {"d", "9"},
          {"dd", "09"},
          {"ddd", "Sun"},
          {"dddd", "Sunday"},
          {"ddddd", "03/09/25"},
          {"dddddd", "03/09/25"},
          {"aaa aaaa", "Sun Sunday"},
          {"e ee", "2025 2025"},  // no eras: the Gregorian year
          {"[g][gg]", "[][]"},
          {"m mm mmm mmmm", "3 03 Mar March"},
          {"y yy yyy yyyy", "25 25 2025 2025"},
          {"h hh", "14 14"},
          {"n nn s ss", "5 05 7 07"},
          {"t|tt", "14:05|14:05:07"},
          {"YYYY-MM-DD HH:NN:SS", "2025-03-09 14:05:07"},
          {"Dd", "09"},  // a run of one letter in either case
      },
      kAfternoon, CLocaleDates());
}

TEST(DatePatternTest, MinutesFollowAnHour) {
  ExpectFormats(
      {
          {"h:m", "14:5"},
          {"hh:mm", "14:05"},
          {"hh mm", "14 05"},
          {"hh'x'mm", "14x05"},    // quoted text is no letter
          {"hh d mm", "14 9 03"},  // another letter in between: the month
          {"hh:mmm", "14:Mar"},    // names are always months
          {"mm:hh", "03:14"},
          {"hh:mm:mm", "14:05:03"},
      },
      kAfternoon, CLocaleDates());
}

TEST(DatePatternTest, TwelveHourClockWhenAMarkerFollows) {
  const std::vector<PatternCase> afternoon = {
      {"h am/pm", "2 pm"},
      {"hh AM/PM", "02 PM"},
      {"hh Am/pM", "02 pM"},
      {"h a/p", "2 p"},
      {"h A/P", "2 P"},
      {"h ampm", "2 PM"},
      {"h \"am/pm\"", "14 am/pm"},  // quoted: no marker
      {"am/pm h", "pm 14"},         // the marker comes before the hour
      {"h hh ampm", "14 02 PM"},    // the next hour ends the search
      {"h aaa am/pm", "2 Sun pm"},
  };
  ExpectFormats(afternoon, kAfternoon, CLocaleDates());
  ExpectFormats({{"h:nn am/pm", "12:30 am"}, {"hh a/p", "12 a"}, {"h ampm", "12 AM"}, {"h", "0"}},
                kAfterMidnight, CLocaleDates());
}

TEST(DatePatternTest, QuotesSeparatorsAndOtherCharacters) {
  DateLocale dotted = CLocaleDates();
  dotted.dateSeparator = ".";
  dotted.timeSeparator = "-";
  ExpectFormats(
      {
          {"yyyy/mm/dd hh:nn", "2025.03.09 14-05"},
          {"ddddd", "03.09.25"},  // the locale's formats use the separators too
          {"'yyyy' \"hh\"", "yyyy hh"},
          {"\"it's\" 'say \"x\"'", "it's say \"x\""},
          {"'open", "open"},
          {"xz!? b", "xz!? b"},
          // 年 ends in the byte of N, セ in that of Z: neither is a pattern letter.
          {Sjis("yyyy年mm月dd日 セ"), Sjis("2025年03月09日 セ")},
      },
      kAfternoon, dotted);
}

TEST(DatePatternTest, MidnightShowsNoTimeInTheFirstPattern) {
  LocalDateTime midnight = kAfternoon;
  midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
  EXPECT_EQ(FormatDateTime("c", midnight, CLocaleDates()), "03/09/25");
  midnight.millisecond = 1;
  EXPECT_EQ(FormatDateTime("c", midnight, CLocaleDates()), "03/09/25 00:00:00");
}

TEST(DatePatternTest, JapaneseNamesFormatsAndEras) {
  const DateLocale japanese = JapaneseDates();
  ExpectFormats(
      {
          {"c", "2025/03/09 14:05:07"},
          {"ddddd", "2025/03/09"},
          {"dddddd", Sjis("2025年3月9日")},
          {"ddd dddd aaa", Sjis("日 日曜日 日")},
          {"mmm mmmm", Sjis("3 3月")},
          {"tt ampm", Sjis("14:05:07 午後")},
          {"g gg e ee", Sjis("令 令和 7 07")},
          {Sjis("gge年"), Sjis("令和7年")},
      },
      kAfternoon, japanese);
  const struct {
    LocalDateTime when;
    std::string expected;
  } eras[] =
      {
          {{2019, 5, 1}, Sjis("令和1")}, {{2019, 4, 30}, Sjis("平成31")},
          {{1989, 1, 8}, Sjis("平成1")}, {{1990, 1, 1}, Sjis("平成2")},
          {{1989, 1, 7}, "1989"},  // before the first era: no name, the Gregorian year
      };
  for (const auto& c : eras) {
    EXPECT_EQ(FormatDateTime("gge", c.when, japanese), c.expected) << c.when.year;
  }
}

TEST(DatePatternTest, TextIsCutAt256Bytes) {
  EXPECT_EQ(FormatDateTime(std::string(300, 'x'), kAfternoon, CLocaleDates()),
            std::string(256, 'x'));
  std::string names;
  for (int i = 0; i < 50; ++i) names += "dddd\"\"";
  const std::string formatted = FormatDateTime(names, kAfternoon, CLocaleDates());
  EXPECT_EQ(formatted.size(), 256u);
  EXPECT_EQ(formatted.substr(0, 12), "SundaySunday");
}

// A locale whose formats name formats again expands them once, and never loops.
TEST(DatePatternTest, FormatsInsideFormatsExpandOnce) {
  DateLocale looping = CLocaleDates();
  looping.shortDateFormat = "c|ddddd|d";
  looping.longTimeFormat = "tt";
  EXPECT_EQ(FormatDateTime("ddddd", kAfternoon, looping), " ||9");
}

TEST(DatePatternTest, MillisecondsFromASecondReading) {
  const struct {
    std::string pattern;
    std::string expected;
  } cases[] = {
      {"hh:nn:ss.zzz", "14:05:07.042"},
      {"hh:nn:ss.ZZZ", "14:05:07.042"},
      {"ssZ", "0742"},
      {"ssz", "0742"},
      {"zzz", "03/09/25 14:05:07042"},  // the rest is empty: the first pattern
      {"z", "03/09/25 14:05:0742"},
      {"zz", "z42"},  // too short to end in zzz
      {"zzzz", "z042"},
      {"ss", "07"},
      {Sjis("ssセ"), Sjis("07セ")},  // セ ends in the byte of Z
  };
  for (const auto& c : cases) {
    FixedClock clock({kAfternoon});
    EXPECT_EQ(FormatDate(c.pattern, clock, CLocaleDates()), c.expected)
        << text::Cp932ToUtf8(c.pattern);
  }

  LocalDateTime later = kAfternoon;
  later.second = 8;
  later.millisecond = 3;
  FixedClock ticking({kAfternoon, later});
  EXPECT_EQ(FormatDate("ss.zzz", ticking, CLocaleDates()), "07.003");
  EXPECT_EQ(ticking.reads, 2u);

  FixedClock early({kAfterMidnight});
  EXPECT_EQ(FormatDate("ss.zzz", early, CLocaleDates()), "09.005");
  EXPECT_EQ(FormatDate("ss.z", early, CLocaleDates()), "09.5");
}

}  // namespace
}  // namespace wrenly::expr
