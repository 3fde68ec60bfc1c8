// The text functions as macros call them, through the real evaluator.
#include "player/expr/text_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "fixed_clock.h"
#include "player/expr/date_pattern.h"
#include "player/expr/evaluator.h"
#include "player/expr/random_generator.h"
#include "test_desktop.h"
#include "test_error_report.h"

namespace wrenly::expr {
namespace {

using text::Sjis;
using wrenly::test::RecordingErrorReport;

struct Case {
  std::string text;  // code page 932
  std::string expected;
};

class TextFunctionsTest : public ::testing::Test {
 protected:
  TextFunctionsTest() {
    variables.DeclareVariables("%s %line %arr[3] %i", errors);
    env.desktop = desktop.get();
    env.locale = &CLocaleDates();
  }

  void Set(std::string_view name, std::string value) {
    variables.SetVariableAt(Position(name), std::move(value));
  }
  const std::string& Get(std::string_view name) { return variables.GetVariableAt(Position(name)); }
  std::int32_t Position(std::string_view name) {
    return variables.LookupVariable(name, true, errors)->position;
  }

  std::string Evaluate(std::string_view text) { return Evaluator(env).Evaluate(text); }

  // Evaluates a text that must end the program, and gives the one fatal report's message.
  std::string FatalMessage(std::string_view text) {
    errors.reports.clear();
    try {
      ADD_FAILURE() << text << " gave " << Evaluate(text);
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitCode, 1) << text;
    }
    if (errors.reports.size() != 1) {
      return "<" + std::to_string(errors.reports.size()) + " reports>";
    }
    EXPECT_TRUE(errors.reports[0].second) << text;
    return errors.reports[0].first;
  }

  void ExpectResults(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(Evaluate(c.text), c.expected) << text::Cp932ToUtf8(c.text);
    }
  }

  VariableTable variables;
  RecordingErrorReport errors;
  std::vector<std::string> trace;
  // Sunday 9 March 2025, 14:05:07.042.
  std::unique_ptr<headless::HeadlessDesktop> desktop =
      test::MakeTestDesktop(trace, "clock 2025-03-09 14:05:07.042\n");
  ExprEnvironment env{variables, errors, {}};
};

TEST_F(TextFunctionsTest, MeasureSearchAndCutByCharacters) {
  ExpectResults({
      {Sjis("(len aあb)"), "3"},
      {"(len)", "0"},
      {"(LEN abc)", "3"},
      {"(pos b abcb)", "2"},
      {R"((pos "" abc))", "0"},
      {R"((pos a ""))", "0"},
      {Sjis("(pos う あいう)"), "3"},
      // The byte pair 0x41 0x82 spans the characters ア and あ: not found.
      {Sjis("(pos Aあ アあ)"), "0"},
      {"(substr abcdef 3)", "cdef"},
      {"(substr abcdef 2 3)", "bcd"},
      {"(substr abc 0 2)", "ab"},
      {"(substr abc -1)", ""},
      {"(substr abc x)", "abc"},
      {"(substr abc 2 x)", "bc"},
      {"(substr abc 4)", ""},
      {Sjis("(substr aあいb 2 2)"), Sjis("あい")},
      {"(left abcdef 2)", "ab"},
      {"(left abc 0)", ""},
      {"(left abc 10)", "abc"},
      {Sjis("(left あいう 2)"), Sjis("あい")},
      {"(right abcdef 2)", "ef"},
      {Sjis("(right あいう 1)"), Sjis("う")},
      {"(right abc 10)", "abc"},
      {"(right abc 3)", "abc"},
      {"(right abc 0)", ""},
      {"(right abc 2147483647)", "abc"},
  });
}

TEST_F(TextFunctionsTest, TrimmingRemovesOnlyBytesUpToTheBlank) {
  ExpectResults({
      {Sjis("(trim \"　a　\")"), Sjis("　a　")},
      {"(trim \" \t a b \t\")", "a b"},
      {"(trim \"\x7F a \x7F\")", "\x7F a \x7F"},
      {"(ltrim \"  a \")", "a "},
      {"(rtrim \"  a \")", "  a"},
      {R"((trim "   "))", ""},
      {"(trim)", ""},
  });
  EXPECT_EQ(Evaluate("(trim (chr 0))"), "");
}

// Trail bytes that look like letters (ヂ ends in 0x61, ア in 0x41) must stay as they are.
TEST_F(TextFunctionsTest, CaseAndWidthConversionKeepDoubleByteCharacters) {
  ExpectResults({
      {Sjis("(upcase abcあｱヂホ)"), Sjis("ABCあｱヂホ")},
      {Sjis("(downcase ABCアＡ)"), Sjis("abcアＡ")},
      {Sjis("(hankaku ＡＢＣ１２３ガ)"), Sjis("ABC123ｶﾞ")},
      {Sjis("(zenkaku \"ｶﾞｷﾞ a\")"), Sjis("ガギ　ａ")},
  });
}

TEST_F(TextFunctionsTest, CharacterCodes) {
  ExpectResults({
      {"(chr 65)", "A"},
      {"(chr 321)", "A"},
      {"(chr $41)", "A"},
      {"(chr 200)", "\xC8"},
      {"(chr 0)", std::string(1, '\0')},
      {Sjis("(asc あ)"), "33440"},
      {Sjis("(asc あい)"), "33440"},
      {"(asc A)", "65"},
      {"(asc \xC8)", "200"},
      // A text of one zero byte is not empty.
      {"(asc (chr 0))", "0"},
  });
}

TEST_F(TextFunctionsTest, TokenStoresTheRestThroughTheFirstArgumentAsWritten) {
  Set("%line", "a,b,c");
  EXPECT_EQ(Evaluate("(token %line ,)"), "a");
  EXPECT_EQ(Get("%line"), "b,c");
  EXPECT_EQ(Evaluate("(token %line ,)"), "b");
  EXPECT_EQ(Evaluate("(token %line ,)"), "c");
  EXPECT_EQ(Get("%line"), "");

  Set("%s", "abc");
  EXPECT_EQ(Evaluate("(token %s ,)"), "abc");
  EXPECT_EQ(Get("%s"), "");

  Set("%s", Sjis("aあbあc"));
  EXPECT_EQ(Evaluate(Sjis("(token %s あ)")), "a");
  EXPECT_EQ(Get("%s"), Sjis("bあc"));

  Set("%s", "x, y");
  EXPECT_EQ(Evaluate(R"((token %s ""))"), "x, y");
  EXPECT_EQ(Get("%s"), "");

  Set("%i", "2");
  Set("%arr[2]", "one;two");
  EXPECT_EQ(Evaluate("(token %arr[%i] ;)"), "one");
  EXPECT_EQ(Get("%arr[2]"), "two");
  EXPECT_EQ(Get("%arr[1]"), "");
}

TEST_F(TextFunctionsTest, TokenOfATextThatIsNoVariableStoresNothing) {
  Set("%s", "keep");
  EXPECT_EQ(Evaluate("(token a,b ,)"), "a");
  // The first argument's value comes from a variable, but what is written is a call.
  EXPECT_EQ(Evaluate("(token (& %s \",x\") ,)"), "keep");
  EXPECT_EQ(Get("%s"), "keep");
}

TEST_F(TextFunctionsTest, Retext) {
  ExpectResults({
      {"(retext a-b-c - --)", "a--b--c"},
      {R"((retext abc "" x))", "abc"},
      {"(retext aaa aa b)", "ba"},
      {"(retext abab ab ba)", "baba"},
      {Sjis("(retext アA A x)"), Sjis("アx")},
      {R"((retext "" a b))", ""},
  });
}

TEST_F(TextFunctionsTest, Format) {
  ExpectResults({
      {R"((format "%5d" 42))", "   42"},
      {R"((format "%-5d|" 42))", "42   |"},
      {R"((format "%.3d" 7))", "007"},
      {R"((format "%x" 255))", "FF"},
      {R"((format "[%s]" ab ":string"))", "[ab]"},
      {R"((format "%d" abc))", "0"},
      {R"((format "%d" $FFFFFFFF))", "-1"},
      {R"((format "100%%" 1))", "100%"},
      {R"((format "plain" 1))", "plain"},
  });
}

TEST_F(TextFunctionsTest, DateReadsTheClockAndTheLocale) {
  ExpectResults({
      {R"((date "yyyy/mm/dd hh:nn:ss"))", "2025/03/09 14:05:07"},
      {R"((date "hh:nn:ss.zzz"))", "14:05:07.042"},
      {R"((date "ssZ"))", "0742"},
      {"(date ddd)", "Sun"},
  });
}

TEST_F(TextFunctionsTest, RandomFollowsItsGeneratorFromTheSeed) {
  SeedRandom(env, 123456789);
  std::vector<std::string> drawn;
  for (int i = 0; i < 5; ++i) drawn.push_back(Evaluate("(random 100)"));
  EXPECT_EQ(drawn, (std::vector<std::string>{"54", "39", "39", "3", "80"}));

  SeedRandom(env, 0xFFFFFFFF);
  EXPECT_EQ(Evaluate("(random 2147483647)"), "2080095741");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Evaluate("(random 1)"), "0");
}

// Each run starts elsewhere in the sequence, decided by the time at start, even on a desktop
// whose tick count starts at 0 in every run; a desktop that fixes the seed gets its seed.
// Sunday 9 March 2025, 14:05:07.042.
constexpr platform::LocalDateTime kAfternoon{2025, 3, 9, 0, 14, 5, 7, 42};

TEST(StartingSeed, FollowsTheTimeToTheMillisecondUnlessTheDesktopFixesIt) {
  using test::FixedClock;
  FixedClock atStart({kAfternoon});
  platform::LocalDateTime later = kAfternoon;
  later.millisecond += 1;
  FixedClock aMillisecondLater({later});
  EXPECT_NE(StartingSeed(atStart), StartingSeed(aMillisecondLater));

  class FixedSeedClock : public FixedClock {
   public:
    FixedSeedClock() : FixedClock({kAfternoon}) {}
    std::optional<std::uint32_t> FixedRandomSeed() override { return 7; }
  } fixedSeed;
  EXPECT_EQ(StartingSeed(fixedSeed), 7u);
}

TEST_F(TextFunctionsTest, FatalReportsNameTheArgumentsAsGiven) {
  const struct {
    std::string text;
    std::string message;  // UTF-8
  } cases[] = {
      {"(left abc)", "引数が不正です：left+s_opt2 abc "},
      {"(left abc -1)", "引数が不正です：left+s_opt2 abc -1"},
      {"(left abc x)", "引数が不正です：left+s_opt2 abc x"},
      {"(right abc)", "引数が不正です：right abc "},
      {"(right abc -2)", "引数が不正です：right abc -2"},
      {"(chr -1)", "引数が不正です：chr -1"},
      {"(chr)", "引数が不正です：chr "},
      {"(chr $FFFFFFFF)", "引数が不正です：chr $FFFFFFFF"},
      {R"((asc ""))", "引数が不正です：asc "},
      {"(asc)", "引数が不正です：asc "},
      {"(random 0)", "引数が不正です：random 0"},
      {"(random)", "引数が不正です：random "},
      {"(random -5)", "引数が不正です：random -5"},
      {R"((format "%s" 5))", "書式が不正です：format %s"},
      {R"((format "%d" x ":string"))", "書式が不正です：format %d"},
      {R"((format "%s" x ":STRING"))", "書式が不正です：format %s"},
      {R"((format "%d %d" 1))", "書式が不正です：format %d %d"},
      {R"((format "%5" 1))", "書式が不正です：format %5"},
      {R"((format "%n" 1))", "書式が不正です：format %n"},
  };
  for (const auto& c : cases) EXPECT_EQ(FatalMessage(c.text), Sjis(c.message)) << c.text;
}

TEST_F(TextFunctionsTest, DateWithoutADesktopEndsTheMacro) {
  env.desktop = nullptr;
  EXPECT_EQ(FatalMessage("(date)"), Sjis("時計がありません：date"));
}

TEST_F(TextFunctionsTest, DateWithoutALocaleUsesTheCLocale) {
  env.locale = nullptr;
  EXPECT_EQ(Evaluate("(date \"dddd mmmm\")"), "Sunday March");
}

}  // namespace
}  // namespace wrenly::expr
