// The date locale read from the POSIX locale database, in the C locale and a Japanese one.
#include "platform/posix/date_locale_posix.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <string>

#include "common/text/encoding.h"
#include "player/expr/date_pattern.h"

namespace wrenly::platform::posix {
namespace {

using text::Sjis;

// Sunday 9 March 2025, 14:05:07.
constexpr LocalDateTime kAfternoon{2025, 3, 9, 0, 14, 5, 7, 0};

std::string Format(std::string_view pattern, const DateLocale& locale,
                   const LocalDateTime& when = kAfternoon) {
  return expr::FormatDateTime(pattern, when, locale);
}

bool Installed(const char* name) {
  const locale_t handle = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (handle == static_cast<locale_t>(0)) return false;
  freelocale(handle);
  return true;
}

TEST(DateLocalePosixTest, CLocale) {
  const DateLocale c = ReadDateLocale("C");
  EXPECT_EQ(c.shortDateFormat, "mm/dd/yy");
  EXPECT_EQ(c.dateSeparator, "/");
  EXPECT_EQ(c.timeSeparator, ":");
  EXPECT_TRUE(c.eras.empty());
  EXPECT_EQ(Format("c|ddddd|dddddd|t|tt", c), "03/09/25 14:05:07|03/09/25|03/09/25|14:05|14:05:07");
  EXPECT_EQ(Format("ddd dddd mmm mmmm ampm", c), "Sun Sunday Mar March PM");
  // The built-in data for a player given no locale says the same.
  const char* patterns[] = {"c", "ddddd", "dddddd", "t", "tt", "ddd dddd mmm mmmm ampm", "gge"};
  for (const char* pattern : patterns) {
    EXPECT_EQ(Format(pattern, c), Format(pattern, expr::CLocaleDates())) << pattern;
  }
}

TEST(DateLocalePosixTest, LocaleThatIsNotInstalledGivesTheCLocale) {
  const DateLocale missing = ReadDateLocale("xx_NOWHERE.UTF-8");
  EXPECT_EQ(Format("c dddd mmmm ampm", missing), "03/09/25 14:05:07 Sunday March PM");
}

// Needs the ja_JP.UTF-8 locale (Debian: the locales package, then locale-gen). Skipped where
// it is missing, except under CI, where the test script installs it.
TEST(DateLocalePosixTest, JapaneseLocale) {
  if (!Installed("ja_JP.UTF-8")) {
    if (std::getenv("CI") != nullptr) FAIL() << "ja_JP.UTF-8 is not installed";
    GTEST_SKIP() << "ja_JP.UTF-8 is not installed";
  }
  const DateLocale ja = ReadDateLocale("ja_JP.UTF-8");
  EXPECT_EQ(ja.shortDateFormat, "yyyy/mm/dd");
  EXPECT_EQ(Format("ddddd", ja), "2025/03/09");
  EXPECT_EQ(Format("dddddd", ja), Sjis("2025年03月09日"));
  EXPECT_EQ(Format("ddd|dddd|mmm|mmmm|ampm", ja), Sjis("日|日曜日|3月|3月|午後"));
  EXPECT_EQ(Format("ampm", ja, {2025, 3, 9, 0, 9}), Sjis("午前"));
  EXPECT_EQ(Format("tt", ja), Sjis("14時05分07秒"));
  EXPECT_EQ(Format("t", ja), "14:05");
  const struct {
    LocalDateTime when;
    std::string expected;  // UTF-8
  } eras[] = {
      {kAfternoon, "令和7"},   {{2019, 5, 1}, "令和1"},  {{2019, 4, 30}, "平成31"},
      {{1989, 1, 8}, "平成1"}, {{1989, 1, 7}, "昭和64"}, {{1926, 12, 25}, "昭和1"},
  };
  for (const auto& c : eras) {
    EXPECT_EQ(Format("gge", ja, c.when), Sjis(c.expected)) << c.expected;
  }
  EXPECT_EQ(Format("g", ja), Sjis("令"));
}

TEST(DateLocalePosixTest, EnvironmentChoosesTheLocale) {
  const auto restore = [](const char* name, const char* value) {
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  };
  const char* names[] = {"LC_ALL", "LC_TIME", "LANG"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* value = std::getenv(names[i]);
    had[i] = value != nullptr;
    if (had[i]) saved[i] = value;
  }
  setenv("LC_ALL", "", 1);
  setenv("LC_TIME", "ja_JP.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(DateLocaleName(), "ja_JP.UTF-8");
  unsetenv("LC_TIME");
  EXPECT_EQ(DateLocaleName(), "en_US.UTF-8");
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(DateLocaleName(), "C");
  unsetenv("LC_ALL");
  unsetenv("LANG");
  EXPECT_EQ(DateLocaleName(), "C");
  for (int i = 0; i < 3; ++i) restore(names[i], had[i] ? saved[i].c_str() : nullptr);
}

}  // namespace
}  // namespace wrenly::platform::posix
