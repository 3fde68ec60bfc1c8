// Conversions at the system's edge between code page 932 and Unicode.
#include "common/text/encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/sjis.h"

namespace wrenly::text {
namespace {

using namespace std::string_literals;

TEST(Encoding, Cp932ToUnicode) {
  struct Case {
    std::string sjis;
    std::string utf8;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"\x82\xa0\x82\xa2", "あい"},
      {"\x81\x40", "\u3000"},
      {"\xb1\xdf", "ｱﾟ"},
      {"\xa1", "\uff61"},
      {"\x81\x60", "～"},  // the wave dash as Windows reads it
      {"\x81\x46", "："},
      {"\x87\x40", "①"},   // NEC row 13
      {"\xfa\x40", "ⅰ"},   // IBM extension
      {"\xed\x40", "纊"},  // NEC-selected IBM extension
      {"\x80\xa0\xfd\xfe\xff", "\ufffd\ufffd\ufffd\ufffd\ufffd"},
      {"a\x82", "a\ufffd"},        // a lead byte at the end
      {"\x82\0a"s, "\ufffd\0a"s},  // a lead byte before a zero byte
      {"\x85\x40", "\ufffd"},      // a pair with no character: one replacement
      {"\x95\x5c", "表"},
      {"\x83\x41"
       "A",
       "アA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sjis));
    EXPECT_EQ(Cp932ToUtf8(c.sjis), c.utf8);
  }
}

TEST(Encoding, UnicodeToCp932) {
  struct Case {
    std::string utf8;
    std::string sjis;
  };
  const Case cases[] = {
      {"abc", "abc"},
      {"あい", "\x82\xa0\x82\xa2"},
      {"ｱﾟ", "\xb1\xdf"},
      {"マクロを中断します",
       "\x83\x7d\x83\x4e\x83\x8d\x82\xf0\x92\x86\x92\x66\x82\xb5\x82\xdc\x82\xb7"},
      {"Err：", "Err\x81\x46"},
      {"～", "\x81\x60"},
      {"\u301c", "\x81\x60"},  // JIS wave dash
      {"\u2016", "\x81\x61"},
      {"\u2212", "\x81\x7c"},
      {"\u00a2\u00a3\u00ac", "\x81\x91\x81\x92\x81\xca"},
      {"￢", "\x81\xca"},  // also in the IBM rows: the ordinary code wins
      {"∵", "\x81\xe6"},
      {"①", "\x87\x40"},
      {"Ⅰ", "\x87\x54"},  // NEC row 13 before the IBM row
      {"ⅰ", "\xfa\x40"},  // IBM row before the NEC-selected copy
      {"纊", "\xfa\x5c"},
      {"€", "?"},
      {"😀", "?"},
      {"a\xff"
       "b",
       "a?b"},                  // invalid UTF-8: one ? per bad byte
      {"\xe3\x81", "??"},       // truncated sequence
      {"\xc0\xaf", "??"},       // overlong
      {"\xed\xa0\x80", "???"},  // surrogate
      {"\0x"s, "\0x"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.utf8));
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.sjis);
  }
}

TEST(Encoding, Utf16) {
  EXPECT_EQ(Cp932ToUtf16("a\x82\xa0\xb1"), u"aあｱ");
  EXPECT_EQ(Utf16ToCp932(u"aあｱ"), "a\x82\xa0\xb1");
  EXPECT_EQ(Utf16ToCp932(u"x😀y"), "x?y");  // outside the BMP: one ? per character
  EXPECT_EQ(Utf16ToCp932(std::u16string{u'a', char16_t(0xD800), u'b'}), "a?b");
  EXPECT_EQ(Utf16ToCp932(std::u16string{char16_t(0xDC00)}), "?");
}

// Every double-byte code that Windows writes back comes back unchanged through both directions.
TEST(Encoding, RoundTripOfEveryCharacter) {
  int roundTrips = 0;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsCp932LeadByte(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string sjis{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string utf8 = Cp932ToUtf8(sjis);
      if (utf8 == "\ufffd") continue;
      const bool oneWay = (lead == 0xED || lead == 0xEE);  // NEC-selected copies of IBM rows
      const std::string back = Utf8ToCp932(utf8);
      if (!oneWay && back != sjis) {
        // A duplicate must map to a code that reads as the same character.
        ASSERT_EQ(Cp932ToUtf8(back), utf8) << ::testing::PrintToString(sjis);
      } else if (!oneWay) {
        ++roundTrips;
      }
      EXPECT_EQ(Cp932ToUtf16(sjis).size(), 1u);
      EXPECT_EQ(Utf16ToCp932(Cp932ToUtf16(sjis)), back);
    }
  }
  EXPECT_GT(roundTrips, 7000);
}

TEST(Encoding, SjisHelperIsUtf8ToCp932) {
  EXPECT_EQ(
      Sjis("\"～\" が閉じていません："),
      "\"\x81\x60\" \x82\xaa\x95\xc2\x82\xb6\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1\x81\x46");
}

// The strict conversion stops at the first character it cannot carry over, and says where.
TEST(Encoding, Utf8ToCp932Exactly) {
  struct Case {
    std::string utf8;
    std::string sjis;      // what comes before the failure
    std::size_t failedAt;  // npos: none
    bool utf8Valid;
  };
  constexpr std::size_t kNone = std::string_view::npos;
  const Case cases[] = {
      {"abc", "abc", kNone, true},     {"表ソ", "\x95\x5c\x83\x5c", kNone, true},
      {"a\u00e9b", "a", 1, true},       // é has no code in code page 932
      {"ab\U0001F600", "ab", 2, true},  // nor has a character outside the BMP
      {"a\xff", "a", 1, false},         // no UTF-8
      {"a\xe3\x81", "a", 1, false},     // cut short
      {"\xc0\xaf", "", 0, false},       // an overlong "/"
  };
  for (const Case& c : cases) {
    const ExactConversion converted = Utf8ToCp932Exactly(c.utf8);
    EXPECT_EQ(converted.failedAt, c.failedAt) << c.utf8;
    EXPECT_EQ(converted.text, c.sjis) << c.utf8;
    EXPECT_EQ(IsUtf8(c.utf8), c.utf8Valid) << c.utf8;
  }
}

// Names keep their bytes where the other side has no character for them, so that a name read
// from the system and given back reaches the same file.
TEST(Encoding, NamesKeepWhatCannotBeConverted) {
  struct Case {
    std::string sjis;
    std::string utf8;
  };
  const Case cases[] = {
      {"dir/\x95\x5c.txt", "dir/表.txt"},
      {"\xb1", "ｱ"},
      {"a\x80\xfd", "a\x80\xfd"},  // no character of code page 932: the bytes
      {"\x85\x40", "\x85\x40"},    // a pair with no character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp932NameToUtf8(c.sjis), c.utf8) << c.sjis;
    EXPECT_EQ(Utf8NameToCp932(c.utf8), c.sjis) << c.utf8;
  }
  // From the system, a name that is no UTF-8 or that holds a character code page 932 lacks.
  EXPECT_EQ(Utf8NameToCp932("caf\xc3\xa9"), "caf\xc3\xa9");
  EXPECT_EQ(Utf8NameToCp932("\xff\xfe"), "\xff\xfe");
}

}  // namespace
}  // namespace wrenly::text
