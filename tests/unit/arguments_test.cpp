// Cutting lines into arguments, finding closing quotes and parentheses, and reading quoted texts.
#include "player/expr/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "test_error_report.h"

namespace wrenly::expr {
namespace {

using namespace std::string_literals;
using test::RecordingErrorReport;
using text::Sjis;

const std::string A = "\x82\xa0";          // あ
const std::string FullSpace = "\x81\x40";  // the full-width space
const std::string Hyo = "\x95\x5c";        // 表: its trail byte is a backslash

// Each case cuts the text until it is empty; `cuts` lists (argument, rest) after every cut.
struct CutCase {
  std::string text;
  std::vector<std::pair<std::string, std::string>> cuts;
};

const CutCase kCutCases[] = {
    {"abc def  ghi", {{"abc", "def  ghi"}, {"def", "ghi"}, {"ghi", ""}}},
    {"LCLICK 100,200", {{"LCLICK", "100,200"}, {"100,200", ""}}},
    {"\"a b\" c", {{"\"a b\"", "c"}, {"c", ""}}},
    {"\"a b\"c", {{"\"a b\"", "c"}, {"c", ""}}},  // nothing needs to follow a closing quote
    {"(+ 1 (len \"x)\")) z", {{"(+ 1 (len \"x)\"))", "z"}, {"z", ""}}},
    {"(a)(b)", {{"(a)", "(b)"}, {"(b)", ""}}},
    {"(\"(\" x) y", {{"(\"(\" x)", "y"}}},
    {"ab\"c d", {{"ab\"c", "d"}}},  // a quote inside a word opens nothing
    {"ab(c d", {{"ab(c", "d"}}},
    {"\"a\"\"b\" c", {{"\"a\"\"b\"", "c"}}},
    {"\"\"\"\" x", {{"\"\"\"\"", "x"}}},
    {"\"\" x", {{"\"\"", "x"}}},
    {"", {{"", ""}}},
    {"  abc", {{"", "abc"}}},     // a text that was not trimmed begins with an empty word
    {"a\tb c", {{"a\tb", "c"}}},  // only the ASCII blank separates words
    {"a" + FullSpace + "b c", {{"a" + FullSpace + "b", "c"}}},
    {"a \t" + FullSpace + "b\x7f", {{"a", "b"}}},  // the rest is trimmed of every blank
    {"\x81\x20x y", {{"\x81\x20x", "y"}}},         // a blank byte as a trail byte splits nothing
    {"(\x81)x) y", {{"(\x81)x)", "y"}}},           // nor does a ")" as a trail byte close
    {"\"\x81\"\" z", {{"\"\x81\"\"", "z"}}},       // nor a quote as a trail byte
    {Hyo + "\"x y", {{Hyo + "\"x", "y"}}},
    {"ab\0 cd"s, {{"ab", ""}}},  // the zero byte ends the text
    {"a " + A + " ", {{"a", A}, {A, ""}}},
    {"a\x82", {{"a\x82", ""}}},  // a lead byte at the end
};

TEST(Arguments, NextArgumentCutsInTurn) {
  for (const CutCase& c : kCutCases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    RecordingErrorReport errors;
    std::string text = c.text;
    std::string_view view = text::Visible(c.text);
    for (const auto& [argument, rest] : c.cuts) {
      EXPECT_EQ(NextArgument(text, errors), argument);
      EXPECT_EQ(text, rest);
      EXPECT_EQ(NextArgument(view, errors), argument);
      EXPECT_EQ(view, rest);
    }
    EXPECT_TRUE(errors.reports.empty());
  }
}

TEST(Arguments, UnclosedTextsAreFatal) {
  const std::string quote = Sjis("\"～\" が閉じていません：");
  const std::string paren = Sjis("(～) が閉じていません：");
  const std::pair<std::string, std::string> cases[] = {
      {"\"abc", quote + "\"abc"},
      {"\"a\"\" b", quote + "\"a\"\" b"},  // a doubled quote does not close
      {"\"ab\0\" c"s, quote + "\"ab"},
      {"\"abc\x82", quote + "\"abc\x82"},
      {"(+ 1 2", paren + "(+ 1 2"},
      {"(a (b) c", paren + "(a (b) c"},
      {"(\"abc)", paren + "(\"abc)"},  // the ")" is inside an unclosed quote
      {"(a\x81)", paren + "(a\x81)"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    RecordingErrorReport errors;
    std::string line = text;
    EXPECT_THROW(NextArgument(line, errors), ProgramEnd);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].first, message);
    EXPECT_TRUE(errors.reports[0].second);
  }
}

TEST(Arguments, FindQuoteEnd) {
  const std::pair<std::string, int> cases[] = {
      {"he said \"\"hi\"\" ok\"", 18},
      {"a\"\"b\"", 5},
      {"\"\"\"", 3},
      {"\"", 1},
      {"\"\"", 0},
      {"", 0},
      {"abc", 0},
      {A + "\"", 2},    // positions count characters
      {"\x81\"\"", 2},  // the first quote is a trail byte
      {"ab\0\""s, 0},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(FindQuoteEnd(text), expected);
  }
}

TEST(Arguments, FindCloseParen) {
  const std::pair<std::string, int> cases[] = {
      {"a)", 2},     {"(a))", 4},         {")", 1},     {"a", 0}, {"", 0}, {"a(", 0},
      {"\")\")", 4}, {"\"a\"\"b)\")", 8}, {"\")", 0},  // an unclosed quote hides the rest
      {A + ")", 2},  {"\x81))", 2},       {"a\0)"s, 0},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(FindCloseParen(text), expected);
  }
}

TEST(Arguments, UnquoteText) {
  const std::pair<std::string, std::string> cases[] = {
      {"\"line1\\nline2\"", "line1\rline2"},
      {"\"say \"\"yes\"\"\"", "say \"yes\""},
      {"\"abc\"def", "abc"},
      {"\"\"", ""},
      {"\"\\\"", "\\"},
      {"\"\\\\n\"", "\\\r"},            // pairs are taken from the left
      {"\"" + Hyo + "n\"", Hyo + "n"},  // the backslash inside 表 escapes nothing
      {"\"\\N\"", "\\N"},
      {"\"" + A + "\"", A},
      {"\"a\"\"\"", "a\""},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    RecordingErrorReport errors;
    EXPECT_EQ(UnquoteText(text, errors), expected);
    EXPECT_TRUE(errors.reports.empty());
  }
}

TEST(Arguments, UnquoteTextOfUnclosedQuoteIsFatal) {
  const std::string quote = Sjis("\"～\" が閉じていません：");
  for (const std::string& text : {"\"abc"s, ""s, "\"a\"\""s}) {
    SCOPED_TRACE(::testing::PrintToString(text));
    RecordingErrorReport errors;
    EXPECT_THROW(UnquoteText(text, errors), ProgramEnd);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].first, quote + text);
  }
}

// Long lines of hostile bytes: every cut ends, and each takes at least one byte off the text.
TEST(Arguments, LongLinesAreCutCompletely) {
  const std::string lines[] = {
      std::string(1 << 20, 'a') + " b",
      [] {
        std::string s;
        for (int i = 0; i < (1 << 19); ++i) s += "a ";
        return s;
      }(),
      [] {
        std::string s;
        for (int i = 0; i < (1 << 17); ++i) s += "(\"x\") \x81\x40";
        return s;
      }(),
      std::string(1 << 20, '\x81') + " \x81\x20" + std::string(1 << 20, '\x81') + " ",
  };
  for (const std::string& line : lines) {
    RecordingErrorReport errors;
    std::string_view view = line;
    while (!view.empty()) {
      const std::size_t before = view.size();
      NextArgument(view, errors);
      ASSERT_LT(view.size(), before);
    }
  }
}

}  // namespace
}  // namespace wrenly::expr
