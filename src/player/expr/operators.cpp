// The operators: wrapping 32-bit arithmetic, text comparison and joining, and logic.
#include "player/expr/operators.h"

#include <cstdint>
#include <limits>

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/expr/evaluator.h"

namespace wrenly::expr {
namespace {

std::int32_t IntegerOf(std::string_view value) { return text::IntOrDefault(value, 0); }

// Unsigned arithmetic wraps by definition; the conversion back is modular since C++20.
std::string WrappedText(std::uint32_t bits) {
  return text::IntToText(static_cast<std::int32_t>(bits));
}

template <typename Combine>
std::string FoldIntegers(CallArguments& args, Combine combine) {
  std::string value;
  args.Next(value);
  std::uint32_t result = static_cast<std::uint32_t>(IntegerOf(value));
  while (args.Next(value)) result = combine(result, static_cast<std::uint32_t>(IntegerOf(value)));
  return WrappedText(result);
}

// The two cases the language gives no value for end the macro, naming the call as it was read.
void CheckDivision(Evaluator& evaluator, const CallArguments& args, std::int32_t dividend,
                   std::int32_t divisor) {
  const bool byZero = divisor == 0;
  const bool overflows = dividend == std::numeric_limits<std::int32_t>::min() && divisor == -1;
  if (!byZero && !overflows) return;
  const std::string call =
      "(" + std::string(args.Name()) + " " + args.Value(0) + " " + args.Value(1) + ")";
  ReportFatal(evaluator.Errors(), text::Sjis(byZero ? "0 で割ることはできません : "
                                                    : "割り算の結果が範囲を超えます : ") +
                                      call);
}

template <typename Compare>
std::string CompareIntegers(const CallArguments& args, Compare compare) {
  return TruthText(compare(IntegerOf(args.Value(0)), IntegerOf(args.Value(1))));
}

}  // namespace

bool IsTrueText(std::string_view value) { return text::EqualsIgnoringCase(value, "true"); }

std::string TruthText(bool value) { return value ? "True" : "False"; }

std::string OpAdd(Evaluator&, CallArguments& args) {
  return FoldIntegers(args, [](std::uint32_t a, std::uint32_t b) { return a + b; });
}

std::string OpSubtract(Evaluator&, CallArguments& args) {
  return FoldIntegers(args, [](std::uint32_t a, std::uint32_t b) { return a - b; });
}

std::string OpMultiply(Evaluator&, CallArguments& args) {
  return FoldIntegers(args, [](std::uint32_t a, std::uint32_t b) { return a * b; });
}

std::string OpDiv(Evaluator& evaluator, CallArguments& args) {
  const std::int32_t a = IntegerOf(args.Value(0));
  const std::int32_t b = IntegerOf(args.Value(1));
  CheckDivision(evaluator, args, a, b);
  return text::IntToText(a / b);
}

std::string OpMod(Evaluator& evaluator, CallArguments& args) {
  const std::int32_t a = IntegerOf(args.Value(0));
  const std::int32_t b = IntegerOf(args.Value(1));
  CheckDivision(evaluator, args, a, b);
  return text::IntToText(a % b);
}

std::string OpConcat(Evaluator&, CallArguments& args) {
  std::string joined;
  std::string value;
  while (args.Next(value)) joined += value;
  return joined;
}

std::string OpEqual(Evaluator&, CallArguments& args) {
  return TruthText(args.Value(0) == args.Value(1));
}

std::string OpNotEqual(Evaluator&, CallArguments& args) {
  return TruthText(args.Value(0) != args.Value(1));
}

std::string OpGreater(Evaluator&, CallArguments& args) {
  return CompareIntegers(args, [](std::int32_t a, std::int32_t b) { return a > b; });
}

std::string OpLess(Evaluator&, CallArguments& args) {
  return CompareIntegers(args, [](std::int32_t a, std::int32_t b) { return a < b; });
}

std::string OpGreaterEqual(Evaluator&, CallArguments& args) {
  return CompareIntegers(args, [](std::int32_t a, std::int32_t b) { return a >= b; });
}

std::string OpLessEqual(Evaluator&, CallArguments& args) {
  return CompareIntegers(args, [](std::int32_t a, std::int32_t b) { return a <= b; });
}

std::string OpIn(Evaluator&, CallArguments& args) {
  return TruthText(text::jPos(args.Value(0), args.Value(1)) > 0);
}

std::string OpNot(Evaluator&, CallArguments& args) { return TruthText(!IsTrueText(args.Value(0))); }

std::string OpOr(Evaluator&, CallArguments& args) {
  std::string value;
  while (args.Next(value)) {
    if (IsTrueText(value)) return TruthText(true);
  }
  return TruthText(false);
}

std::string OpAnd(Evaluator&, CallArguments& args) {
  std::string value;
  while (args.Next(value)) {
    if (text::EqualsIgnoringCase(value, "false")) return TruthText(false);
  }
  return TruthText(true);
}

}  // namespace wrenly::expr
