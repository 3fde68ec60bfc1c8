// The date locale read from the system's locale data, in Japanese and in English, and the
// Japanese eras from the registry's form.
#include "platform/win32/os/date_locale_win32.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/text/encoding.h"
#include "platform/win32/os/win32_system.h"
#include "player/expr/date_pattern.h"

namespace wrenly::platform::win32 {
namespace {

using text::Sjis;

// Sunday 9 March 2025, 14:05:07.
constexpr LocalDateTime kAfternoon{2025, 3, 9, 0, 14, 5, 7, 0};

std::string Format(std::string_view pattern, const DateLocale& locale,
                   const LocalDateTime& when = kAfternoon) {
  return expr::FormatDateTime(pattern, when, locale);
}

void ExpectJapanese(const DateLocale& ja) {
  EXPECT_EQ(ja.shortDateFormat, "yyyy/m/d");
  EXPECT_EQ(Format("ddddd", ja), "2025/3/9");
  EXPECT_EQ(Format("dddddd", ja).substr(0, 12), Sjis("2025年3月9日"));
  EXPECT_EQ(Format("ddd|dddd|mmm|mmmm|ampm", ja), Sjis("日|日曜日|3月|3月|午後"));
  EXPECT_EQ(Format("ampm", ja, {2025, 3, 9, 0, 9}), Sjis("午前"));
  EXPECT_EQ(Format("t|tt|c", ja), "14:05|14:05:07|2025/3/9 14:05:07");
  EXPECT_EQ(Format("gge", ja), Sjis("令和7"));
  EXPECT_EQ(Format("g", ja), Sjis("令"));
  EXPECT_EQ(Format("gge", ja, {2019, 5, 1}), Sjis("令和1"));
}

void ExpectEnglish(const DateLocale& en) {
  EXPECT_EQ(Format("c", en), "3/9/2025 2:05:07 PM");
  EXPECT_EQ(Format("dddddd|t", en), "Sunday, March 9, 2025|2:05 PM");
  EXPECT_EQ(Format("ddd dddd mmm mmmm ampm", en), "Sun Sunday Mar March PM");
  EXPECT_EQ(Format("tt", en, {2025, 3, 9, 0, 0, 5, 7}), "12:05:07 AM");
  EXPECT_TRUE(en.eras.empty());
}

TEST(DateLocaleWin32Test, JapaneseLocale) { ExpectJapanese(ReadDateLocale(L"ja-JP")); }

TEST(DateLocaleWin32Test, EnglishLocale) { ExpectEnglish(ReadDateLocale(L"en-US")); }

// The user's locale decides: Wine takes it from LC_ALL.
TEST(DateLocaleWin32Test, TheUsersLocaleIsEnglish) {
  ExpectEnglish(Win32System().UserDateLocale());
}

TEST(DateLocaleWin32Test, TheUsersLocaleIsJapaneseOnJapaneseSystem) {
  ExpectJapanese(Win32System().UserDateLocale());
}

TEST(DateLocaleWin32Test, ALocaleTheSystemDoesNotKnowGivesTheInvariantOne) {
  const DateLocale unknown = ReadDateLocale(L"xx-NOWHERE");
  EXPECT_EQ(Format("c dddd mmmm ampm", unknown), "03/09/2025 14:05:07 Sunday March PM");
}

// The system's own list of eras, with their first days, in a private key of the same form.
TEST(DateLocaleWin32Test, ErasFromTheRegistryStartOnTheirFirstDays) {
  const std::wstring subkey =
      L"Software\\wrenly-test-eras-" + std::to_wstring(GetCurrentProcessId());
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, subkey.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const wchar_t* values[][2] = {
      {L"1868 01 01", L"明治_明_Meiji_M"},  {L"2019 05 01", L"令和_令_Reiwa_R"},
      {L"1912 07 30", L"大正_大_Taisho_T"}, {L"1926 12 25", L"昭和_昭_Showa_S"},
      {L"1989 01 08", L"平成_平_Heisei_H"}, {L"not a date", L"無効_無_None_N"}};
  for (const auto& [name, data] : values) {
    const std::wstring text(data);
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
  DateLocale ja = ReadDateLocale(L"ja-JP");
  ja.eras = ErasFromRegistry(HKEY_CURRENT_USER, subkey.c_str());
  RegDeleteKeyW(HKEY_CURRENT_USER, subkey.c_str());
  ASSERT_EQ(ja.eras.size(), 5u);
  const struct {
    LocalDateTime when;
    std::string expected;  // UTF-8
  } eras[] = {
      {kAfternoon, "令和7 令"},     {{2019, 5, 1}, "令和1 令"},  {{2019, 4, 30}, "平成31 平"},
      {{1989, 1, 8}, "平成1 平"},   {{1989, 1, 7}, "昭和64 昭"}, {{1926, 12, 25}, "昭和1 昭"},
      {{1912, 7, 29}, "明治45 明"},
  };
  for (const auto& c : eras) EXPECT_EQ(Format("gge g", ja, c.when), Sjis(c.expected)) << c.expected;
  EXPECT_TRUE(ErasFromRegistry(HKEY_CURRENT_USER, subkey.c_str()).empty());  // removed
}

}  // namespace
}  // namespace wrenly::platform::win32
