// The format function's pattern language.
#include "player/expr/format_pattern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/text/encoding.h"

namespace wrenly::expr {
namespace {

using text::Sjis;

struct FormatCase {
  std::string pattern;
  FormatValue value;
  std::string expected;
};

TEST(FormatPatternTest, Integers) {
  const FormatCase cases[] = {
      {"%d", 42, "42"},
      {"%5d", 42, "   42"},
      {"%-5d|", 42, "42   |"},
      {"%.3d", 7, "007"},
      {"%.3d", -7, "-007"},
      {"%6.3d", -7, "  -007"},
      {"%-6.3d|", 7, "007   |"},
      {"%.0d", 0, "0"},
      {"%.d", 5, "5"},
      {"%-d", 5, "5"},
      {"%.15d", 1, "000000000000001"},
      {"%.16d", 1, "1"},  // precisions from 16 on set no minimum
      {"%2d", 12345, "12345"},
      {"%d", INT32_MIN, "-2147483648"},
      {"%u", -1, "4294967295"},
      {"%u", 7, "7"},
      {"%x", 255, "FF"},
      {"%x", -1, "FFFFFFFF"},
      {"%.4x", 10, "000A"},
      {"%D", -3, "-3"},
      {"%U", -3, "4294967293"},
      {"%X", 48879, "BEEF"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatPattern(c.pattern, c.value), c.expected) << c.pattern;
  }
}

TEST(FormatPatternTest, TextsCountBytes) {
  const FormatCase cases[] = {
      {"[%s]", std::string("ab"), "[ab]"},
      {"[%5s]", std::string("ab"), "[   ab]"},
      {"[%-5s]", std::string("ab"), "[ab   ]"},
      {"[%.1s]", std::string("abc"), "[a]"},
      {"[%S]", std::string(""), "[]"},
      // Width and precision count bytes: a double-byte character takes two. A precision never
      // leaves half of one: a lead byte whose trail byte would be cut off goes with it.
      {"[%4s]", Sjis("あ"), Sjis("[  あ]")},
      {"[%.3s]", Sjis("あい"), Sjis("[あ]")},
      {"[%4.3s]", Sjis("あい"), Sjis("[  あ]")},
      {"[%.1s]", Sjis("あ"), "[]"},
      {"[%.3s]", Sjis("aあb"), Sjis("[aあ]")},
      {"[%.2s]", Sjis("aあb"), "[a]"},
      {"[%.2s]", "a\x82", "[a\x82]"},  // a lead byte that ends the text is a character
      // Text around the specifier is copied, double-byte characters included.
      {Sjis("値は%sです"), std::string("%d"), Sjis("値は%dです")},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatPattern(c.pattern, c.value), c.expected) << c.pattern;
  }
}

TEST(FormatPatternTest, PercentSignsAndPatternsWithoutSpecifier) {
  const FormatCase cases[] = {
      {"100%%", 1, "100%"},  {"%%d", 1, "%d"},           {"%d%%", 5, "5%"},
      {"plain", 1, "plain"}, {"", std::string("x"), ""},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatPattern(c.pattern, c.value), c.expected) << c.pattern;
  }
}

// Malformed patterns and letters that do not fit the value give nothing, never a guess.
TEST(FormatPatternTest, PatternsThatCannotFormatTheValue) {
  const struct {
    std::string pattern;
    FormatValue value;
  } cases[] = {
      {"%s", 5},
      {"%d", std::string("5")},
      {"%x", std::string("5")},
      {"%d %d", 1},  // one value only
      {"%s%s", std::string("a")},
      {"%", 1},
      {"abc%", 1},
      {"%5", 1},
      {"%-", 1},
      {"%5.", 1},
      {"%.", 1},
      {"%f", 1},
      {"%e", 1},
      {"%n", 1},
      {"%p", 1},
      {"%*d", 1},
      {"%0:d", 1},
      {"% d", 1},
      {"%+d", 1},
      {"%--5d", 1},
      {"%65536d", 1},
      {"%.65536s", std::string("a")},
      {"%99999999999999999999d", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPattern(c.pattern, c.value), std::nullopt) << c.pattern;
  }
}

TEST(FormatPatternTest, TheLargestWidthIsAllowed) {
  const std::optional<std::string> wide = FormatPattern("%65535d", 1);
  ASSERT_TRUE(wide.has_value());
  EXPECT_EQ(wide->size(), 65535u);
  EXPECT_EQ(wide->back(), '1');
}

}  // namespace
}  // namespace wrenly::expr
