// Evaluation of texts: calls, quoted texts, variables and plain words, and how calls read
// arguments.
#include "player/expr/evaluator.h"

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/expr/arguments.h"
#include "player/expr/function_table.h"

namespace wrenly::expr {
namespace {

// Bytes taken by the first n characters of s.
std::size_t BytesOfChars(std::string_view s, int n) {
  return n <= 0 ? 0 : text::jCharsToBytes(s, n).bytes;
}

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
  for (count_ = 0; count_ < static_cast<int>(values_.size()) && (count_ == 0 || !list_.empty());
       ++count_) {
    values_[count_] = ReadOne(raws_[count_]);
  }
}

bool CallArguments::Next(std::string& value) {
  if (started_ && list_.empty()) return false;
  started_ = true;
  std::string raw;
  value = ReadOne(raw);
  return true;
}

// Inside a call a variable's value is evaluated again, so it may itself be a call or a quote.
std::string CallArguments::ReadOne(std::string& raw) {
  raw = NextArgument(list_, evaluator_.Errors());
  const auto found = evaluator_.Variables().LookupVariable(raw, evaluator_.Env().options.varError,
                                                           evaluator_.Errors());
  // A copy: the value may be replaced (token) while it is being evaluated.
  return evaluator_.Evaluate(found ? std::string(*found->value) : raw);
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
  const DepthGuard guard(depth_);
  if (depth_ > kMaxCallDepth) {
    ReportFatal(Errors(), text::Sjis("式の入れ子が深すぎます : ") + std::string(text));
  }
  const std::string_view inner = text.substr(1);
  const int close = FindCloseParen(inner);
  if (close == 0) {
    ReportFatal(Errors(), text::Sjis("(～) が閉じていません：(") + std::string(inner));
  }
  const std::string_view callText = inner.substr(0, BytesOfChars(inner, close - 1));

  std::string list(callText);
  const FunctionEntry* entry = FindFunction(NextArgument(list, Errors()));
  if (entry == nullptr) {
    if (env_.options.funcError) {
      ReportFatal(Errors(), text::Sjis("関数が誤っています : ") + std::string(text));
    }
    return std::string(callText);
  }
  CallArguments args(*this, entry->name, std::move(list));
  if (entry->arity == Arity::UpToFive) args.ReadUpToFive();
  return entry->routine(*this, args);
}

}  // namespace wrenly::expr
