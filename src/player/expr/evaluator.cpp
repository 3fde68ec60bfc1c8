// Evaluation of texts: calls, quoted texts, variables and plain words, and how calls read
// arguments.
#include "player/expr/evaluator.h"

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/expr/arguments.h"
#include "player/expr/function_table.h"

namespace wrenly::expr {
namespace {

class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

void CallArguments::ReadUpToFive() {
  // The first argument is read even when absent; absent later ones are not.
  for (count_ = 0; count_ < values_.size() && (count_ == 0 || !ListUsedUp()); ++count_) {
    values_[count_] = ReadOne(raws_[count_]);
  }
}

bool CallArguments::Next(std::string& value) {
  if (started_ && ListUsedUp()) return false;
  started_ = true;
  std::string_view raw;
  value = ReadOne(raw);
  return true;
}

// Inside a call a variable's value is evaluated again, so it may itself be a call or a quote.
std::string CallArguments::ReadOne(std::string_view& raw) {
  if (ListUsedUp()) {  // the first argument of an empty list
    raw = {};
    return evaluator_.Evaluate(raw);
  }
  CutArgument& argument = call_.arguments[next_++];
  raw = argument.raw;
  // A variable's value is copied: it may be replaced (token) while it is being evaluated. The
  // call text needs no copy: it stays as it is until the outermost call is done.
  if (const std::string* value = evaluator_.VariableNamed(argument)) {
    return evaluator_.Evaluate(std::string(*value));
  }
  return evaluator_.Evaluate(argument.raw);
}

const std::string* Evaluator::VariableNamed(CutArgument& argument) {
  VariableTable& variables = Variables();
  if (!argument.plainName) {
    const auto found = variables.LookupVariable(argument.raw, env_.options.varError, Errors());
    return found ? found->value : nullptr;
  }
  if (argument.position >= 0) return &variables.GetVariableAt(argument.position);
  if (argument.absentAtSize == variables.Size()) return nullptr;
  if (const auto found = variables.LookupVariable(argument.raw, env_.options.varError, Errors())) {
    argument.position = found->position;
    return found->value;
  }
  argument.absentAtSize = variables.Size();
  return nullptr;
}

std::string Evaluator::Evaluate(std::string_view text) {
  if (text.starts_with('(')) return EvaluateCall(text);
  if (text.starts_with('"')) return UnquoteText(text, Errors());
  if (const auto found = Variables().LookupVariable(text, env_.options.varError, Errors())) {
    return *found->value;
  }
  return std::string(text);
}

std::string Evaluator::EvaluateCall(std::string_view text) {
  if (depth_ == 0) calls_.Trim();  // no cut is in use outside the outermost call
  const DepthGuard guard(depth_);
  if (depth_ > kMaxCallDepth) {
    ReportFatal(Errors(), text::Sjis("式の入れ子が深すぎます : ") + std::string(text));
  }
  CutCall scratch;
  CutCall& call = calls_.Get(text, Errors(), scratch);
  if (call.entry == nullptr) {
    if (env_.options.funcError) {
      ReportFatal(Errors(), text::Sjis("関数が誤っています : ") + std::string(text));
    }
    return std::string(call.callText);
  }
  CallArguments args(*this, call);
  if (call.entry->arity == Arity::UpToFive) args.ReadUpToFive();
  return call.entry->routine(*this, args);
}

}  // namespace wrenly::expr
