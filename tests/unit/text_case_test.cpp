// ASCII letter case: letters change, double-byte characters (whose trail may be a letter) never do.
#include <gtest/gtest.h>

#include <string>

#include "common/text/letter_case.h"

namespace wrenly::text {
namespace {

using namespace std::string_literals;

TEST(LetterCase, UpperAndLower) {
  struct Case {
    std::string text, upper, lower;
  };
  const Case cases[] = {
      {"Abc xyZ", "ABC XYZ", "abc xyz"},
      {"True", "TRUE", "true"},
      {"\x83\x61", "\x83\x61", "\x83\x61"},  // ャ: trail byte a stays
      {"\x83\x41"
       "b",
       "\x83\x41"
       "B",
       "\x83\x41"
       "b"},                                                         // ア: trail byte A stays
      {"\x82\x60\x82\x81", "\x82\x60\x82\x81", "\x82\x60\x82\x81"},  // full-width Ａａ
      {"\xb1\xdf", "\xb1\xdf", "\xb1\xdf"},                          // half-width katakana
      {"a\x82", "A\x82", "a\x82"},                                   // a lone lead byte at the end
      {"@[`{", "@[`{", "@[`{"},  // the neighbours of the letters
      {"a\0b"s, "A\0B"s, "a\0b"s},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(AsciiUpper(c.text), c.upper);
    EXPECT_EQ(AsciiLower(c.text), c.lower);
  }
}

TEST(LetterCase, EqualsIgnoringCase) {
  struct Case {
    std::string a, b;
    bool expected;
  };
  const Case cases[] = {
      {"lclick", "LCLICK", true},
      {"%Name", "%nAME", true},
      {"abc", "abd", false},
      {"abc", "abcd", false},
      {"", "", true},
      {"\x83\x61", "\x83\x41", false},  // ャ and ア differ only in a letter-like trail byte
      {"\x83\x61x", "\x83\x61X", true},
      {"\x82\x60", "\x82\x81", false},  // full-width letters keep their case
      {"[", "{", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.a) + " vs " + ::testing::PrintToString(c.b));
    EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.expected);
    EXPECT_EQ(EqualsIgnoringCase(c.b, c.a), c.expected);
  }
}

}  // namespace
}  // namespace wrenly::text
