// Calls are cut once and kept: evaluating the same text again must still see what changed since;
// and what is kept stays bounded.
#include "player/expr/call_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "player/expr/evaluator.h"
#include "test_error_report.h"

namespace wrenly::expr {
namespace {

class CallCacheTest : public ::testing::Test {
 protected:
  std::string Eval(std::string_view text) { return evaluator.Evaluate(text); }
  void Set(std::string_view name, std::string value) {
    variables.SetVariableAt(variables.LookupVariable(name, false, errors)->position, value);
  }

  test::RecordingErrorReport errors;
  VariableTable variables;
  ExprEnvironment env{variables, errors, {}};
  Evaluator evaluator{env};
};

TEST_F(CallCacheTest, ArgumentsAreReadAnewEachTime) {
  Set("%1", "2");
  EXPECT_EQ(Eval("(+ %1 1)"), "3");
  Set("%1", "(* 5 5)");
  EXPECT_EQ(Eval("(+ %1 1)"), "26");
  variables.DeclareVariables("%a[2] %i", errors);
  Set("%a[1]", "x");
  Set("%a[2]", "y");
  Set("%i", "1");
  EXPECT_EQ(Eval("(& %a[%i])"), "x");
  Set("%i", "2");
  EXPECT_EQ(Eval("(& %a[%i])"), "y");
}

// A name that was not a variable becomes one when a later macro declares it.
TEST_F(CallCacheTest, DeclarationsAfterAFirstReadAreSeen) {
  EXPECT_EQ(Eval("(& %later)"), "%later");
  variables.DeclareVariables("%later", errors);
  Set("%later", "now");
  EXPECT_EQ(Eval("(& %later)"), "now");
}

// token writes the rest back through the argument as written, the same on every reading.
TEST_F(CallCacheTest, TokenWalksAVariableThroughRepeatedCalls) {
  Set("%1", "a,b,c");
  EXPECT_EQ(Eval("(token %1 ,)"), "a");
  EXPECT_EQ(Eval("(token %1 ,)"), "b");
  EXPECT_EQ(Eval("(token %1 ,)"), "c");
  EXPECT_EQ(variables.GetVariableAt(1), "");
}

// Many different call texts built at run time keep their own values; what the kept cuts take is
// measured against the budget in CallCacheBudget below.
TEST_F(CallCacheTest, ManyDistinctCallsKeepWorking) {
  for (int i = 0; i < 20000; ++i) {
    Set("%2", "(+ " + std::to_string(i) + " 1)");
    ASSERT_EQ(Eval("(+ %2 0)"), std::to_string(i + 1));
  }
}

// A call longer than the cache may keep is cut afresh at each use, from the text itself.
TEST_F(CallCacheTest, ACallTooLongToKeepStillReadsAndWritesVariables) {
  const std::string pad(CallCache::kMaxBytes + 1, 'x');
  const std::string call = "(& (token %1 ,) \"" + pad + "\")";
  Set("%1", "a,b");
  EXPECT_EQ(Eval(call), "a" + pad);
  EXPECT_EQ(Eval(call), "b" + pad);
}

// Long call texts built at run time, or nested in one call: what the kept cuts take stays within
// the budget even while no cut may be forgotten, and every cut, kept or not, is whole.
TEST(CallCacheBudget, LongCallTextsNeverTakeMoreThanTheBudget) {
  test::RecordingErrorReport errors;
  CallCache cache;
  const std::string pad(100000, 'x');
  for (int i = 0; i < 100; ++i) {
    const std::string argument = std::to_string(i) + pad;
    const std::string text = "(len " + argument + ")";  // a cut not kept points into it
    CutCall scratch;
    const CutCall& cut = cache.Get(text, errors, scratch);
    ASSERT_EQ(cut.arguments.size(), 1u);
    ASSERT_EQ(cut.arguments[0].raw, argument);
    ASSERT_LE(cache.Bytes(), CallCache::kMaxBytes);
  }
  cache.Trim();
  EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
}  // namespace wrenly::expr
