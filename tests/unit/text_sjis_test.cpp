// Shift-JIS character routines: cutting, measuring, searching and trimming never split a character.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/text/sjis.h"

namespace wrenly::text {
namespace {

using namespace std::string_literals;

// Double-byte characters written as bytes, so these tests do not depend on the converter.
const std::string A = "\x82\xa0";          // あ
const std::string I = "\x82\xa2";          // い
const std::string U = "\x82\xa4";          // う
const std::string FullSpace = "\x81\x40";  // the full-width space
const std::string KanaA = "\x83\x41";      // ア: its trail byte is the letter A
const std::string Hyo = "\x95\x5c";        // 表: its trail byte is a backslash
const std::string HalfKanaA = "\xb1";      // ｱ, a one-byte character

TEST(SjisCharacter, LeadByteCodeBlankAndLength) {
  struct Case {
    std::string text;
    std::size_t pos;
    bool lead;
    unsigned code;
    bool blank;
    std::size_t length;
  };
  const Case cases[] = {
      {A, 0, true, 0x82A0, false, 2},
      {"a" + A, 1, true, 0x82A0, false, 2},
      {FullSpace, 0, true, 0x8140, true, 2},
      {"\x82", 0, false, 0x82, false, 1},       // a lead byte at the end is a one-byte character
      {"\x82\0x"s, 0, false, 0x82, false, 1},   // so is a lead byte before a zero byte
      {"\x81\x20", 0, true, 0x8120, false, 2},  // any non-zero byte completes a character
      {" ", 0, false, 32, true, 1},
      {"\t", 0, false, 9, true, 1},
      {"\x7f", 0, false, 127, true, 1},
      {"!", 0, false, 33, false, 1},
      {HalfKanaA, 0, false, 0xB1, false, 1},
      {"ab", 2, false, 0, true, 0},  // the end of the text
      {"\0b"s, 0, false, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " at " + std::to_string(c.pos));
    EXPECT_EQ(jIsLeadByte(c.text, c.pos), c.lead);
    EXPECT_EQ(jCharCodeAt(c.text, c.pos), c.code);
    EXPECT_EQ(jIsBlank(c.text, c.pos), c.blank);
    EXPECT_EQ(jCharLength(c.text, c.pos), c.length);
  }
}

TEST(SjisCharacter, CharsToBytes) {
  struct Case {
    std::string text;
    int n;
    int chars;
    std::size_t bytes;
  };
  const Case cases[] = {
      {"a" + A + "b", 2, 2, 3},
      {"a" + A + "b", 0, 3, 4},
      {"a" + A + "b", 10, 3, 4},
      {"a\x82", 0, 2, 2},
      {"", 0, 0, 0},
      {"ab\0cd"s, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " n=" + std::to_string(c.n));
    const CharSpan span = jCharsToBytes(c.text, c.n);
    EXPECT_EQ(span.chars, c.chars);
    EXPECT_EQ(span.bytes, c.bytes);
  }
}

TEST(SjisText, StartsWith) {
  struct Case {
    std::string text, prefix;
    bool expected;
  };
  const Case cases[] = {
      {"abc", "ab", true},         {"abc", "abc", true}, {"ab", "abc", false},
      {"abc", "b", false},         {A + I, A, true},     {A + I, "\x82\xa2", false},
      {"Abc", "ab", false},         // case-sensitive
      {A, "\x82", true},            // a prefix ending in a lone lead byte meets the lead byte
      {"ab\0cd"s, "ab\0x"s, true},  // the zero byte ends both texts
      {"ab\0cd"s, "abc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " / " + ::testing::PrintToString(c.prefix));
    EXPECT_EQ(jStartsWith(c.text, c.prefix), c.expected);
  }
}

TEST(SjisText, Copy) {
  struct Case {
    std::string text;
    int start, count;
    std::string expected;
  };
  const Case cases[] = {
      {A + I + U, 2, 1, I},
      {"a" + A + "b", 2, 1, A},
      {"a" + A + "b", 0, 2, "a" + A},  // start 0 counts as 1
      {"a" + A + "b", 1, 2, "a" + A},
      {"abc", -1, 2, ""},
      {"abc", 1, 0, ""},
      {"abc", 1, -3, ""},
      {"abc", 2, 10, "bc"},
      {"abc", 4, 1, ""},
      {"abc", 9, 1, ""},
      {"", 1, 1, ""},
      {KanaA + "A", 2, 1, "A"},  // not the trail byte of ア
      {"a\x82", 2, 1, "\x82"},   // a lone lead byte is one character
      {"ab\0cd"s, 3, 1, ""},     // the zero byte ends the text
      {A + I + U, 1, 3, A + I + U},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " start=" + std::to_string(c.start) +
                 " count=" + std::to_string(c.count));
    EXPECT_EQ(jCopy(c.text, c.start, c.count), c.expected);
  }
}

TEST(SjisText, Length) {
  const std::pair<std::string, int> cases[] = {
      {"a" + A + "b", 3}, {"a\x82", 2}, {"", 0}, {"ab\0cd"s, 2}, {KanaA + KanaA, 2}, {"\x82\0"s, 1},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(jLength(text), expected);
  }
}

TEST(SjisText, Pos) {
  struct Case {
    std::string sub, text;
    int expected;
  };
  const Case cases[] = {
      {"b", "abcb", 2},       {"", "abc", 0},        {"a", "", 0},
      {"\xa0\x82", A + I, 0},  // spans the trail of あ and the lead of い
      {"A", KanaA + "A", 2},   // the A inside ア is a trail byte
      {"\\", Hyo + "\\", 2},   // so is the backslash inside 表
      {"b", A + I + "b", 3},  {I + U, A + I + U, 2}, {"cd", "ab\0cd"s, 0},
      {"x", "abc", 0},        {"aa", "aaa", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sub) + " in " + ::testing::PrintToString(c.text));
    EXPECT_EQ(jPos(c.sub, c.text), c.expected);
  }
}

TEST(SjisText, Trim) {
  const std::pair<std::string, std::string> cases[] = {
      {FullSpace + " a b" + FullSpace, "a b"},
      {"\t \t", ""},
      {"\x7f"
       "ab\x7f",
       "ab"},
      {"", ""},
      {"a" + FullSpace + "b", "a" + FullSpace + "b"},
      {"x\x83\x40", "x\x83\x40"},   // ァ ends in the byte of "@": not blank
      {"x\x81\x20", "x\x81\x20"},   // a blank byte as a trail byte is no blank
      {"a\x81\x81 ", "a\x81\x81"},  // two lead bytes pair up, the blank stands alone
      {"\x81\x81\x81\x40",
       "\x81\x81"},  // the lead bytes pair up so the text ends in a full-width space
      {"\x81\x81\x40", "\x81\x81\x40"},  // here the @ is a character of its own
      {"a\x82", "a\x82"},
      {"ab \0 cd"s, "ab"},
      {"\x01\x1f" + A + "\x10", A},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(jTrim(text), expected);
    EXPECT_EQ(jTrimView(text), expected);
  }
}

// The end of a trimmed text is found backwards; compare it with a plain walk from the start over
// texts built from the bytes where lead/trail pairing decides what is blank.
TEST(SjisText, TrimAgreesWithForwardWalk) {
  const char alphabet[] = {'\x81', '\x40', ' ', 'a', '\t', '\x7f', '\xe0', '\x20'};
  std::mt19937 random(1234);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 12, ' ');
    for (char& c : text) c = alphabet[random() % sizeof alphabet];
    std::size_t begin = text.size(), end = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += jCharLength(text, pos)) {
      if (jIsBlank(text, pos)) continue;
      begin = std::min(begin, pos);
      end = pos + jCharLength(text, pos);
    }
    const std::string expected = begin < end ? text.substr(begin, end - begin) : "";
    ASSERT_EQ(jTrimViewOfVisible(text), expected) << ::testing::PrintToString(text);
  }
}

TEST(SjisText, UpperCase) {
  const std::pair<std::string, std::string> cases[] = {
      {"abc" + A + HalfKanaA, "ABC" + A + HalfKanaA},
      {"\x83\x61"
       "a",
       "\x83\x61"
       "A"},  // the trail byte a stays lower case
      {"xyz09_", "XYZ09_"},
      {"\x82\x81", "\x82\x81"},  // full-width ａ is not changed
      {"ab\0cd"s, "AB"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(jUpperCase(text), expected);
  }
}

TEST(SjisText, CharCode) {
  const std::pair<std::string, unsigned> cases[] = {
      {A, 33440}, {"A", 65}, {"", 0}, {"\x82", 0x82}, {FullSpace + "x", 0x8140}, {"\0A"s, 0},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(jCharCode(text), expected);
  }
}

TEST(SjisText, Padding) {
  struct Case {
    std::string text;
    int width;
    std::string right, left;
  };
  const Case cases[] = {
      {"ab", 4, "ab  ", "  ab"},  {"abcdef", 3, "abc", "def"},
      {"ab", 0, "", ""},          {"ab", -2, "", ""},
      {"ab", 2, "ab", "ab"},      {A + I + U, 2, A + I, I + U},  // width counts characters
      {A, 3, A + "  ", "  " + A}, {"", 2, "  ", "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " width " + std::to_string(c.width));
    EXPECT_EQ(jPadRight(c.text, c.width), c.right);
    EXPECT_EQ(jPadLeft(c.text, c.width), c.left);
  }
}

TEST(SjisText, SplitAt) {
  struct Case {
    std::string text, delimiter, head, rest;
  };
  const Case cases[] = {
      {"a,b,c", ",", "a", "b,c"},
      {"abc", ",", "abc", ""},
      {",abc", ",", "", "abc"},
      {"abc", "", "abc", ""},
      {"", ",", "", ""},
      {Hyo + "x\\y", "\\", Hyo + "x", "y"},  // the backslash inside 表 is no delimiter
      {"a::b::c", "::", "a", "b::c"},
      {"a\0,b"s, ",", "a", ""},
      {"a,b\0c"s, ",", "a", "b"},
      {A + "," + I, ",", A, I},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " at " + ::testing::PrintToString(c.delimiter));
    std::string text = c.text;
    EXPECT_EQ(jSplitAt(text, c.delimiter), c.head);
    EXPECT_EQ(text, c.rest);
    std::string_view view = Visible(c.text);
    if (view.size() != c.text.size()) continue;  // the view form is for visible texts only
    EXPECT_EQ(jSplitAtView(view, c.delimiter), c.head);
    EXPECT_EQ(view, c.rest);
  }
}

TEST(SjisText, Repeat) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {"ab", 3, "ababab"}, {"", 3, ""}, {"ab", 0, ""}, {"ab", -1, ""}, {A, 2, A + A},
  };
  for (const auto& [text, n, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text) + " x" + std::to_string(n));
    EXPECT_EQ(jRepeat(text, n), expected);
  }
}

TEST(SjisText, ReplaceAll) {
  struct Case {
    std::string text, find, replacement, expected;
  };
  const Case cases[] = {
      {"aaa", "aa", "b", "ba"},
      {"abc", "", "x", "abc"},
      {"", "a", "x", ""},
      {"aXb", "X", "XX", "aXXb"},  // the replacement is not scanned again
      {"abab", "ba", "", "ab"},
      {"\"\"\"", "\"\"", "--", "--\""},    // pairs are taken from
                                           // the left
      {Hyo + "\\", "\\", "/", Hyo + "/"},  // never inside a double-byte character
      {A + I + A, A, "x", "x" + I + "x"},
      {"axb\0axb"s, "x", "y", "ayb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " " + ::testing::PrintToString(c.find) +
                 " -> " + ::testing::PrintToString(c.replacement));
    EXPECT_EQ(jReplaceAll(c.text, c.find, c.replacement), c.expected);
  }
}

}  // namespace
}  // namespace wrenly::text
