// The variable store: predeclared entries, DIM declarations, lookups with array indices.
#include "player/expr/variable_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "test_error_report.h"

namespace wrenly::expr {
namespace {

using text::Sjis;
using wrenly::test::RecordingErrorReport;

class VariableTableTest : public ::testing::Test {
 protected:
  // Names of the entries that DIM added after the predeclared ones.
  std::vector<std::string> DeclaredNames() const {
    std::vector<std::string> names;
    for (std::int32_t i = var::kPredeclaredCount; i < table.Size(); ++i) {
      names.push_back(table.At(i).name);
    }
    return names;
  }

  void Set(std::string_view name, std::string value) {
    table.SetVariableAt(table.LookupVariable(name, true, errors)->position, std::move(value));
  }

  VariableTable table;
  RecordingErrorReport errors;
};

TEST_F(VariableTableTest, PredeclaredEntriesStandAtTheirFixedPositions) {
  struct Case {
    std::string_view name;
    std::int32_t position;
  };
  const Case cases[] = {
      {"%0", 0},          {"%63", 63},           {"%breakkey", var::kBreakKey},
      {"%joybutton", 65}, {"%joybuttonex2", 68}, {"%joystick2", 70},
      {"%joyzpos", 73},   {"%joybit2", 78},      {"%CAPTUREJPG", var::kCaptureJpg}};
  ASSERT_EQ(table.Size(), var::kPredeclaredCount);
  for (const Case& c : cases) {
    const auto found = table.LookupVariable(c.name, true, errors);
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(found->position, c.position) << c.name;
  }
  EXPECT_EQ(table.At(var::kBreakKey).name, "%breakkey");  // stored as listed, not upper-cased
  EXPECT_EQ(table.GetVariableAt(var::kCaptureJpg), "80");
  EXPECT_EQ(table.GetVariableAt(0), "");
  EXPECT_FALSE(table.LookupVariable("%64", false, errors));
}

TEST_F(VariableTableTest, DimDeclaresNamesInUpperCaseInOrder) {
  struct Case {
    std::string dim;
    std::vector<std::string> names;
  };
  const std::vector<std::string> ten = {"%A[0]", "%A[1]", "%A[2]", "%A[3]", "%A[4]",
                                        "%A[5]", "%A[6]", "%A[7]", "%A[8]", "%A[9]"};
  const Case cases[] = {
      {"%a[2]", {"%A[0]", "%A[1]", "%A[2]"}},
      {"%a[]", ten},
      {"%a[abc]", ten},
      {"%a[-1]", {}},
      {"%a[0]", {"%A[0]"}},
      {"%a[$1]", {"%A[0]", "%A[1]"}},
      {"%a[1]tail", {"%A[0]", "%A[1]"}},
      {"%a]1[", {"%A]1["}},
      {"a %b", {"%B"}},
      {"%c  %d", {"%C", "%D"}},
      {"  %e ", {"%E"}},
      {"%f %F %f[0] %F[0]", {"%F", "%F[0]"}},
      {"%0 %BREAKKEY", {}},
      // The trail bytes 0x5B and 0x5D are no brackets, and a trail byte 0x61 is no letter.
      {Sjis("%ゼ1ゾ"), {Sjis("%ゼ1ゾ")}},
      {Sjis("%ッa"), {Sjis("%ッA")}},
  };
  for (const Case& c : cases) {
    VariableTable fresh;
    fresh.DeclareVariables(c.dim, errors);
    std::vector<std::string> names;
    for (std::int32_t i = var::kPredeclaredCount; i < fresh.Size(); ++i) {
      names.push_back(fresh.At(i).name);
    }
    EXPECT_EQ(names, c.names) << c.dim;
  }
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(VariableTableTest, RedeclaringKeepsEntriesAndValues) {
  table.DeclareVariables("%a[2]", errors);
  Set("%a[1]", "kept");
  table.DeclareVariables("%A[3] %a", errors);
  EXPECT_EQ(DeclaredNames(), (std::vector<std::string>{"%A[0]", "%A[1]", "%A[2]", "%A[3]", "%A"}));
  EXPECT_EQ(*table.LookupVariable("%A[1]", true, errors)->value, "kept");
}

TEST_F(VariableTableTest, LookupResolvesNamesAndIndices) {
  table.DeclareVariables(Sjis("%a[2] %i %zero %blank %one %x %ッ"), errors);
  Set("%i", "2");
  Set("%zero", "02");
  Set("%blank", " 2");
  Set("%one", "1");
  Set("%a[1]", "one");
  Set("%a[2]", "two");

  struct Case {
    std::string name;
    std::optional<std::string> found;  // the entry's name, or not a variable
    std::string reported;              // what a report names with the option on; empty: none
  };
  const std::optional<std::string> none;
  const Case cases[] = {
      {"%X", "%X", ""},
      {"%a[%i]", "%A[2]", ""},
      {"%A[%I]", "%A[2]", ""},
      {"%a[1]", "%A[1]", ""},
      {"%a[%one]x", "%A[1]", ""},  // text after "]" goes when the index is substituted
      {"%a[%zero]", none, "%a[%zero]"},
      {"%a[%blank]", none, "%a[%blank]"},
      {"%a[1]x", none, "%a[1]x"},
      {"%a[(+ 1 1)]", none, "%a[(+ 1 1)]"},
      {"%a[%nothere]", none, "%nothere"},  // the index is looked up first
      {"%a[%a[1]]", none, "%a[1"},
      {"%nothere", none, "%nothere"},
      {Sjis("%ア"), none, Sjis("%ア")},        // ア differs from ッ only in a trail byte's case
      {std::string("%x\0junk", 7), "%X", ""},  // a zero byte ends a text
      {"abc", none, ""},
      {"[1]", none, ""},
      {"", none, ""},
  };
  for (const Case& c : cases) {
    const auto lenient = table.LookupVariable(c.name, false, errors);
    ASSERT_EQ(lenient.has_value(), c.found.has_value()) << c.name;
    if (lenient) {
      EXPECT_EQ(table.At(lenient->position).name, *c.found) << c.name;
      EXPECT_EQ(lenient->value, &table.GetVariableAt(lenient->position)) << c.name;
    }
    EXPECT_TRUE(errors.reports.empty()) << c.name;

    if (c.reported.empty()) {
      EXPECT_EQ(table.LookupVariable(c.name, true, errors).has_value(), c.found.has_value());
      EXPECT_TRUE(errors.reports.empty()) << c.name;
    } else {
      EXPECT_THROW(table.LookupVariable(c.name, true, errors), ProgramEnd) << c.name;
      ASSERT_EQ(errors.reports.size(), 1u) << c.name;
      EXPECT_EQ(errors.reports[0].first, Sjis("変数が宣言されていません : ") + c.reported);
      EXPECT_TRUE(errors.reports[0].second);
      errors.reports.clear();
    }
  }
}

TEST_F(VariableTableTest, ValuesAreSetAndReadByPosition) {
  table.SetVariableAt(5, "five");
  EXPECT_EQ(*table.LookupVariable("%5", false, errors)->value, "five");
  EXPECT_EQ(table.GetVariableAt(5), "five");

  // Positions outside the table change nothing and read as empty.
  table.SetVariableAt(table.Size(), "x");
  table.SetVariableAt(-1, "x");
  EXPECT_EQ(table.Size(), var::kPredeclaredCount);
  EXPECT_EQ(table.GetVariableAt(table.Size()), "");
  EXPECT_EQ(table.GetVariableAt(-1), "");
}

TEST_F(VariableTableTest, FirstEntryOfANameWinsEvenAmongManyElements) {
  table.DeclareVariables("%big[9999] %BIG[5000] %big[10000]", errors);
  ASSERT_EQ(table.Size(), var::kPredeclaredCount + 10001);
  const auto found = table.LookupVariable("%Big[5000]", true, errors);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->position, var::kPredeclaredCount + 5000);
  EXPECT_EQ(table.LookupVariable("%big[10000]", true, errors)->position, table.Size() - 1);
}

TEST_F(VariableTableTest, ADimBeyondTheTableLimitIsFatal) {
  EXPECT_THROW(table.DeclareVariables("%ok %huge[2147483647]", errors), ProgramEnd);
  ASSERT_EQ(errors.reports.size(), 1u);
  EXPECT_EQ(errors.reports[0].first, Sjis("変数が多すぎて宣言できません : ") + "%huge[2147483647]");
  EXPECT_TRUE(errors.reports[0].second);
  EXPECT_EQ(DeclaredNames(), std::vector<std::string>{"%OK"});
}

}  // namespace
}  // namespace wrenly::expr
