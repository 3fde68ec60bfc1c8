// The expression evaluator: every argument value of a macro is a text turned into another text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "player/expr/call_cache.h"
#include "player/expr/error_report.h"
#include "player/expr/expr_environment.h"
#include "player/expr/variable_table.h"

namespace wrenly::expr {

class Evaluator;

// The arguments of one call, read as the function's kind asks.
class CallArguments {
 public:
  CallArguments(Evaluator& evaluator, CutCall& call) : evaluator_(evaluator), call_(call) {}

  // The function's name as the table spells it.
  std::string_view Name() const { return call_.entry->name; }

  // Functions of up to five arguments: the first five are read before the function acts.
  void ReadUpToFive();
  std::size_t Count() const { return count_; }
  // Value and raw text (as cut, before variable substitution) of argument i (0-based);
  // an absent argument is the empty text.
  const std::string& Value(std::size_t i) const { return values_[i]; }
  std::string_view Raw(std::size_t i) const { return raws_[i]; }

  // Operators of any number of arguments: the next argument's value, read exactly once. An empty
  // list still yields one empty argument; false once the list is used up.
  bool Next(std::string& value);

 private:
  bool ListUsedUp() const { return next_ == call_.arguments.size(); }
  std::string ReadOne(std::string_view& raw);

  Evaluator& evaluator_;
  CutCall& call_;
  std::size_t next_ = 0;  // the next argument of the call to read
  bool started_ = false;
  std::size_t count_ = 0;
  std::array<std::string, 5> values_;
  std::array<std::string_view, 5> raws_;
};

class Evaluator {
 public:
  explicit Evaluator(ExprEnvironment& env) : env_(env) {}

  std::string Evaluate(std::string_view text);
  // The same value for a text that never changes, evaluated with what `prepared` keeps of it.
  std::string Evaluate(std::string_view text, PreparedText& prepared);

  ExprEnvironment& Env() { return env_; }
  VariableTable& Variables() { return env_.variables; }
  ErrorReport& Errors() { return env_.errors; }

 private:
  friend class CallArguments;
  std::string EvaluateCall(std::string_view text);
  void CheckDepth(std::string_view text);
  // A call whose cut `kept` holds, made on first use with its inner cuts kept too.
  std::string EvaluateKeptCall(std::string_view text, std::unique_ptr<CutCall>& kept);
  std::string RunCall(CutCall& call, std::string_view text);
  // Inside a call a variable's value is evaluated again.
  std::string EvaluateValue(const std::string& value);
  // The value of the variable an argument names as written; nullptr when it names none.
  const std::string* VariableNamed(CutArgument& argument);
  // The entry of a plain name, with its position kept in `name`; nullptr when there is none.
  const std::string* PlainVariable(std::string_view raw, NamePosition& name);

  ExprEnvironment& env_;
  int depth_ = 0;
  CallCache calls_;
};

// How deeply calls may nest before evaluation stops with a fatal report.
constexpr int kMaxCallDepth = 512;

}  // namespace wrenly::expr
