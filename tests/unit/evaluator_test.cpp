// The expression evaluator: calls, operators, argument reading, options and fatal reports.
#include "player/expr/evaluator.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/encoding.h"
#include "test_error_report.h"

namespace wrenly::expr {
namespace {

using text::Sjis;
using wrenly::test::RecordingErrorReport;

// Which option settings a result holds under: the lenient setting of an option is needed when
// the case names an unknown function or an undeclared variable.
enum Needs { kAny = 0, kFuncOff = 1, kVarOff = 2 };

struct ResultCase {
  std::string text;
  std::string expected;
  int needs = kAny;
};

struct FatalCase {
  std::string text;
  std::string message;  // UTF-8; "" when the text is CP932 already (see MessageOf)
  bool funcError = false;
  bool varError = false;
};

class EvaluatorTest : public ::testing::Test {
 protected:
  EvaluatorTest() {
    variables.DeclareVariables("%a %v %q %self %arr[3] %i", errors);
    Set("%a", "(+ 1 2)");
    Set("%v", "%a");
    Set("%q", "\"x y\"");
    Set("%self", "(& %self)");
    Set("%arr[2]", "two");
    Set("%i", "2");
  }

  void Set(std::string_view name, std::string value) {
    variables.SetVariableAt(variables.LookupVariable(name, true, errors)->position,
                            std::move(value));
  }

  std::string Evaluate(std::string_view text, bool funcError, bool varError) {
    ExprEnvironment env{variables, errors, {funcError, varError}};
    Evaluator evaluator(env);
    return evaluator.Evaluate(text);
  }

  // Evaluates a text that must end the program, and gives the one fatal report's message.
  std::string FatalMessage(std::string_view text, bool funcError, bool varError) {
    errors.reports.clear();
    try {
      const std::string result = Evaluate(text, funcError, varError);
      ADD_FAILURE() << text << " gave " << result;
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.exitCode, 1) << text;
    }
    if (errors.reports.size() != 1)
      return "<" + std::to_string(errors.reports.size()) + " reports>";
    EXPECT_TRUE(errors.reports[0].second) << text;
    return errors.reports[0].first;
  }

  VariableTable variables;
  RecordingErrorReport errors;
};

TEST_F(EvaluatorTest, ResultsUnderEveryOptionSettingThatAllowsThem) {
  const ResultCase cases[] = {
      // Plain texts, quoted texts and variables.
      {"", ""},
      {"1+2", "1+2"},
      {"abc def", "abc def"},
      {"\"line1\\nline2\"", "line1\rline2"},
      {"\"say \"\"yes\"\"\"", "say \"yes\""},
      {"\"abc\"def", "abc"},
      {"%a", "(+ 1 2)"},  // a variable on its own is not evaluated further
      {"%ARR[%I]", "two"},
      {"%nothere", "%nothere", kVarOff},
      // Variadic operators, including their empty forms.
      {"(+ 1 2 3)", "6"},
      {"(- 10 1 2)", "7"},
      {"(- 5)", "5"},
      {"(* 2 3 4)", "24"},
      {"(+)", "0"},
      {"(-)", "0"},
      {"(*)", "0"},
      {"(&)", ""},
      {"(or)", "False"},
      {"(and)", "True"},
      {"(& a \"b c\" d)", "ab cd"},
      {"(& \"a)b\" c)", "a)bc"},
      // Integers: wrap-around, what does not read as a number, hexadecimal.
      {"(+ 2147483647 1)", "-2147483648"},
      {"(- -2147483648 1)", "2147483647"},
      {"(* 65536 65537)", "65536"},
      {"(* -2147483648 -1)", "-2147483648"},
      {"(- 0 -2147483648)", "-2147483648"},
      {"(+ abc 2)", "2"},
      {"(+ \" 7\" 1)", "8"},
      {"(+ \"7 \" 1)", "1"},
      {"(+ $1F 1)", "32"},
      {"(+ -$1 1)", "1"},
      {"(+ $FFFFFFFF 0)", "-1"},
      {"(div 7 2)", "3"},
      {"(div -7 2)", "-3"},
      {"(mod -7 2)", "-1"},
      {"(mod 7 -2)", "1"},
      {"(div -2147483648 1)", "-2147483648"},
      {"(mod -2147483648 2147483647)", "-1"},
      // Comparisons: texts by bytes, integers signed.
      {"(= a A)", "False"},
      {"(= 1 \"1\")", "True"},
      {"(= 01 1)", "False"},
      {"(<> a A)", "True"},
      {"(<> a a)", "False"},
      {"(>= 01 1)", "True"},
      {"(> 10 9)", "True"},
      {"(< -1 1)", "True"},
      {"(<= 1 1)", "True"},
      {"(> 1 1)", "False"},
      {"(> $FFFFFFFF 0)", "False"},
      {"(in b abc)", "True"},
      {"(in d abc)", "False"},
      {"(in \"\" abc)", "False"},
      {"(in a \"\")", "False"},
      {"(in " + Sjis("う") + " " + Sjis("あいう") + ")", "True"},
      // Logic: only "true" in any case is true; "and" fails only on "false".
      {"(not TRUE)", "False"},
      {"(not yes)", "True"},
      {"(not)", "True"},
      {"(and 1 yes)", "True"},
      {"(and 1 FaLsE)", "False"},
      {"(or 1 TRUE)", "True"},
      {"(or 1)", "False"},
      // Names in any case; nesting; text after the call.
      {"(DIV 7 2)", "3"},
      {"(Mod 7 2)", "1"},
      {"(AND true false)", "False"},
      {"(LEN abc)", "3"},
      {"(+ 1 (* 2 (- 10 (div 9 3))))", "15"},
      {"(+ 1 2) junk", "3"},
      // Only five arguments are read; the "or" and "and" stop at the deciding one.
      {"(div 6 2 x y z (div 1 0))", "3"},
      {"(or true (div 1 0))", "True"},
      {"(and false (div 1 0))", "False"},
      // Inside a call a variable's value is evaluated once more.
      {"(& %a \"\")", "3"},
      {"(& %v)", "(+ 1 2)"},
      {"(& %q)", "x y"},
      {"(& %arr[%i] !)", "two!"},
      {"(& %nothere x)", "%notherex", kVarOff},
      // Unknown names give the text inside the parentheses.
      {"(hello world)", "hello world", kFuncOff},
      {"( + 1 2)", " + 1 2", kFuncOff},
      {"()", "", kFuncOff},
      {"((+ 1 2) 3)", "(+ 1 2) 3", kFuncOff},
      {"(hello %nothere)", "hello %nothere", kFuncOff},  // its arguments are never read
  };
  for (const bool funcError : {false, true}) {
    for (const bool varError : {false, true}) {
      for (const ResultCase& c : cases) {
        if ((funcError && (c.needs & kFuncOff)) || (varError && (c.needs & kVarOff))) continue;
        EXPECT_EQ(Evaluate(c.text, funcError, varError), c.expected)
            << c.text << " funcError=" << funcError << " varError=" << varError;
      }
    }
  }
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(EvaluatorTest, FailuresEndTheProgramWithTheirMessage) {
  const FatalCase cases[] = {
      {"(+ 1 2", "(～) が閉じていません：(+ 1 2"},
      {"(& \"a)\" b", "(～) が閉じていません：(& \"a)\" b"},
      {"(& \"abc)", "(～) が閉じていません：(& \"abc)"},
      {"\"abc", "\"～\" が閉じていません：\"abc"},
      {"(hello world)", "関数が誤っています : (hello world)", true},
      {"( + 1 2)", "関数が誤っています : ( + 1 2)", true},
      {"(hello) tail", "関数が誤っています : (hello) tail", true},
      {"%nothere", "変数が宣言されていません : %nothere", false, true},
      {"(+ 1 %nothere)", "変数が宣言されていません : %nothere", false, true},
      {"%arr[%nothere]", "変数が宣言されていません : %nothere", false, true},
      {"(div 7 0)", "0 で割ることはできません : (div 7 0)"},
      {"(mod 7 abc)", "0 で割ることはできません : (mod 7 abc)"},
      {"(div -2147483648 -1)", "割り算の結果が範囲を超えます : (div -2147483648 -1)"},
      {"(MOD $80000000 -1)", "割り算の結果が範囲を超えます : (mod $80000000 -1)"},
      {"(div 6 2 (div 1 0))", "0 で割ることはできません : (div 1 0)"},
      {"(or false (div 1 0))", "0 で割ることはできません : (div 1 0)"},
      {"(& %self)", "式の入れ子が深すぎます : (& %self)"},
  };
  for (const FatalCase& c : cases) {
    EXPECT_EQ(FatalMessage(c.text, c.funcError, c.varError), Sjis(c.message)) << c.text;
  }
}

// Nesting that the evaluator allows must fit the default stack, also under AddressSanitizer;
// one level more is an orderly report instead of a stack overflow. Both ways of reading
// arguments are nested: one at a time, and five before the function acts.
TEST_F(EvaluatorTest, NestingIsLimitedByAnOrderlyReport) {
  struct Shape {
    std::string open;
    std::string innermost;  // the call at the deepest level
    std::string close;
    std::string result;
  };
  const Shape shapes[] = {{"(- ", "(- 5)", ")", "5"}, {"(div ", "(div 7 1)", " 1)", "7"}};
  for (const Shape& shape : shapes) {
    auto nested = [&shape](int depth) {
      std::string text;
      for (int i = 1; i < depth; ++i) text += shape.open;
      text += shape.innermost;
      for (int i = 1; i < depth; ++i) text += shape.close;
      return text;
    };
    EXPECT_EQ(Evaluate(nested(kMaxCallDepth), true, true), shape.result) << shape.open;
    EXPECT_EQ(FatalMessage(nested(kMaxCallDepth + 1), true, true),
              Sjis("式の入れ子が深すぎます : ") + shape.innermost);
    // The depth count recovers after a report.
    EXPECT_EQ(Evaluate(nested(kMaxCallDepth), false, false), shape.result) << shape.open;
  }
}

}  // namespace
}  // namespace wrenly::expr
