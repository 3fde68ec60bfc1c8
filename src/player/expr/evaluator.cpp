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

std::string CallArguments::ReadOne(std::string_view& raw) {
  if (ListUsedUp()) {  // the first argument of an empty list
    raw = {};
    return {};
  }
  CutArgument& argument = call_.arguments[next_++];
  raw = argument.raw;
  switch (argument.kind) {
    case ArgumentKind::Word:
      return std::string(argument.raw);
    case ArgumentKind::Quoted:
      return evaluator_.Evaluate(argument.raw);
    case ArgumentKind::Call:
      if (call_.keepsInner) return evaluator_.EvaluateKeptCall(argument.raw, argument.inner);
      return evaluator_.Evaluate(argument.raw);
    case ArgumentKind::PlainVariable:
    case ArgumentKind::Variable:
      break;
  }
  if (const std::string* value = evaluator_.VariableNamed(argument)) {
    return evaluator_.EvaluateValue(*value);
  }
  return evaluator_.Evaluate(argument.raw);
}

// A value that begins with none of the characters that make a text a call, a quote or a name is
// its own value. Any other is copied before it is evaluated: it may be replaced (token) while it
// is being evaluated. The call text needs no copy: it stays as it is until the outermost call is
// done.
std::string Evaluator::EvaluateValue(const std::string& value) {
  if (value.empty() || (value[0] != '(' && value[0] != '"' && value[0] != '%')) return value;
  return Evaluate(std::string(value));
}

const std::string* Evaluator::VariableNamed(CutArgument& argument) {
  if (argument.kind == ArgumentKind::PlainVariable)
    return PlainVariable(argument.raw, argument.name);
  const auto found = Variables().LookupVariable(argument.raw, env_.options.varError, Errors());
  return found ? found->value : nullptr;
}

const std::string* Evaluator::PlainVariable(std::string_view raw, NamePosition& name) {
  VariableTable& variables = Variables();
  if (name.position >= 0) return &variables.GetVariableAt(name.position);
  if (name.absentAtSize == variables.Size()) return nullptr;
  if (const auto found = variables.LookupVariable(raw, env_.options.varError, Errors())) {
    name.position = found->position;
    return found->value;
  }
  name.absentAtSize = variables.Size();
  return nullptr;
}

// Text that is no call, quote or "%" name is its own value, without a look in the table.
std::string Evaluator::Evaluate(std::string_view text) {
  if (text.starts_with('(')) return EvaluateCall(text);
  if (text.starts_with('"')) return UnquoteText(text, Errors());
  if (!text.starts_with('%')) return std::string(text);
  if (const auto found = Variables().LookupVariable(text, env_.options.varError, Errors())) {
    return *found->value;
  }
  return std::string(text);
}

std::string Evaluator::Evaluate(std::string_view text, PreparedText& prepared) {
  using Kind = PreparedText::Kind;
  if (prepared.kind == Kind::Unprepared) {
    prepared.kind = text.starts_with('(') ? Kind::Call
                    : text.starts_with('%') && text.find('[') == std::string_view::npos
                        ? Kind::PlainVariable
                        : Kind::Other;
  }
  switch (prepared.kind) {
    case Kind::Call:
      return EvaluateKeptCall(text, prepared.call);
    case Kind::PlainVariable:
      // An absent name is looked up again: with varError set that is a fatal report.
      if (prepared.name.position >= 0) return Variables().GetVariableAt(prepared.name.position);
      if (const auto found = Variables().LookupVariable(text, env_.options.varError, Errors())) {
        prepared.name.position = found->position;
        return *found->value;
      }
      return std::string(text);
    default:
      return Evaluate(text);
  }
}

void Evaluator::CheckDepth(std::string_view text) {
  if (depth_ > kMaxCallDepth) {
    ReportFatal(Errors(), text::Sjis("式の入れ子が深すぎます : ") + std::string(text));
  }
}

std::string Evaluator::EvaluateCall(std::string_view text) {
  if (depth_ == 0) calls_.Trim();  // no cut is in use outside the outermost call
  const DepthGuard guard(depth_);
  CheckDepth(text);
  CutCall scratch;
  return RunCall(calls_.Get(text, Errors(), scratch), text);
}

// A kept cut is made only once its depth is allowed, so no text can make the cuts nest deeper
// than evaluation does.
std::string Evaluator::EvaluateKeptCall(std::string_view text, std::unique_ptr<CutCall>& kept) {
  if (depth_ == 0) calls_.Trim();
  const DepthGuard guard(depth_);
  CheckDepth(text);
  if (!kept) {
    kept = std::make_unique<CutCall>(CutCallText(text, Errors()));
    kept->keepsInner = true;
  }
  return RunCall(*kept, text);
}

std::string Evaluator::RunCall(CutCall& call, std::string_view text) {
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
