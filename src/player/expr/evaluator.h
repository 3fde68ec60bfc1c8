// The expression evaluator: every argument value of a macro is a text turned into another text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "player/expr/error_report.h"
#include "player/expr/expr_environment.h"
#include "player/expr/variable_table.h"

namespace wrenly::expr {

class Evaluator;

// The arguments of one call, read as the function's kind asks.
class CallArguments {
 public:
  CallArguments(Evaluator& evaluator, std::string_view name, std::string list)
      : evaluator_(evaluator), name_(name), list_(std::move(list)) {}

  // The function's name as the table spells it.
  std::string_view Name() const { return name_; }

  // Functions of up to five arguments: the first five are read before the function acts.
  void ReadUpToFive();
  int Count() const { return count_; }
  // Value and raw text (as cut, before variable substitution) of argument i (0-based);
  // an absent argument is the empty text.
  const std::string& Value(int i) const { return values_[i]; }
  const std::string& Raw(int i) const { return raws_[i]; }

  // Operators of any number of arguments: the next argument's value, read exactly once. An empty
  // list still yields one empty argument; false once the list is used up.
  bool Next(std::string& value);

 private:
  std::string ReadOne(std::string& raw);

  Evaluator& evaluator_;
  std::string_view name_;
  std::string list_;
  bool started_ = false;
  int count_ = 0;
  std::array<std::string, 5> values_;
  std::array<std::string, 5> raws_;
};

class Evaluator {
 public:
  explicit Evaluator(ExprEnvironment& env) : env_(env) {}

  std::string Evaluate(std::string_view text);

  ExprEnvironment& Env() { return env_; }
  VariableTable& Variables() { return env_.variables; }
  ErrorReport& Errors() { return env_.errors; }

 private:
  std::string EvaluateCall(std::string_view text);

  ExprEnvironment& env_;
  int depth_ = 0;
};

// How deeply calls may nest before evaluation stops with a fatal report.
constexpr int kMaxCallDepth = 512;

}  // namespace wrenly::expr
