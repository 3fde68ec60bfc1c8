// The KEY command's tokenising: which arguments stay one token and which become characters.
#include "player/input/key_command.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/encoding.h"
#include "test_error_report.h"

namespace wrenly::input {
namespace {

using text::Sjis;
using wrenly::test::RecordingErrorReport;

class KeyCommandTest : public ::testing::Test {
 protected:
  KeyCommandTest() {
    variables.DeclareVariables("%word %name %empty", errors);
    Set("%word", "Hi");
    Set("%name", "[TAB]++");
  }

  void Set(std::string_view name, std::string value) {
    variables.SetVariableAt(variables.LookupVariable(name, true, errors)->position,
                            std::move(value));
  }

  std::string Sequence(std::string_view arguments, bool varError = false) {
    return KeySequenceOfArguments(arguments, variables, varError, errors);
  }

  expr::VariableTable variables;
  RecordingErrorReport errors;
};

TEST_F(KeyCommandTest, KeepsNamesAndHeldKeysWholeAndSplitsEverythingElseIntoCharacters) {
  struct Case {
    std::string arguments;
    std::string sequence;
  };
  const Case cases[] = {
      {"a++ b a--", "a++ b a--"},
      {"[CTRL]++ v [ctrl]--", "[CTRL]++ v [ctrl]--"},
      {"[F5]++", "[F5]++"},
      {"[FOO] []", "[FOO] []"},
      {"++", "+ +"},        // two characters: the + key twice
      {"+++", "+++"},       // three: the + key held
      {"abc", "a b c"},     // plain text is typed key by key
      {"ab++", "a b + +"},  // four characters are no held key
      {"x]++", "x ] + +"},  // a held name needs its "[" first
      {"[abc", "[ a b c"},  // and its "]" last
      {"[OEM-12]X", "[ O E M - 1 2 ] X"},
      {"\"a b\"", "\" a   b \""},  // the blank becomes an empty token: it is lost
      {"(a b)", "( a   b )"},
      {"%word %name", "H i [TAB]++"},  // a variable's value stands in for its name
      {"%empty", ""},
      {"%nothere", "% n o t h e r e"},
      {"", ""},
      {Sjis("あ++"), Sjis("あ++")},  // three characters, the first double-byte
      {Sjis("[ゾ"), Sjis("[ ゾ")},   // ゾ ends in the byte of "]", yet "]" is not last
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(Sequence(c.arguments), c.sequence);
  }
  EXPECT_TRUE(errors.reports.empty());
}

TEST_F(KeyCommandTest, ReportsAnUnclosedQuoteAndAnUndeclaredNameWithVarError) {
  EXPECT_THROW(Sequence("a \"open"), ProgramEnd);
  EXPECT_THROW(Sequence("%nothere", true), ProgramEnd);
  ASSERT_EQ(errors.reports.size(), 2u);
  EXPECT_TRUE(errors.reports[0].second);
  EXPECT_EQ(errors.reports[1], std::make_pair(Sjis("変数が宣言されていません : %nothere"), true));
}

}  // namespace
}  // namespace wrenly::input
