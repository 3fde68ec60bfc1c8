// What the check finds in the texts the evaluator would be given, and in variable names.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "player/check/cut_failure.h"
#include "player/expr/variable_table.h"

namespace wrenly::check {

// A count of arguments as the reports write it: "no arguments", "1 argument", "2 arguments".
std::string ArgumentCount(std::size_t count);

class ExpressionCheck {
 public:
  ExpressionCheck(const expr::VariableTable& variables, std::vector<std::string>& problems)
      : variables_(variables), problems_(problems) {}

  // A text as the evaluator takes it: calls, quoted texts, variables and plain words. A quote or
  // parenthesis left open throws CutFailed, with the player's own message in `failure`.
  void Value(std::string_view text, CutFailureReport& failure) { Value(text, failure, 0); }
  // A name that a command or function looks up as written.
  void Variable(std::string_view name);

  // Is the text written as a variable: "%" and then a letter, digit, "_" or a double-byte
  // character? A "%" alone, or before a sign, is taken as the text it is.
  static bool LooksLikeVariable(std::string_view text);

 private:
  void Value(std::string_view text, CutFailureReport& failure, int depth);
  void Call(std::string_view text, CutFailureReport& failure, int depth);
  bool AnyElementOf(std::string_view base);

  const expr::VariableTable& variables_;
  std::vector<std::string>& problems_;
  std::unordered_set<std::string> arrays_;  // upper-cased names of the declared arrays
  bool arraysGathered_ = false;
};

}  // namespace wrenly::check
