// The text functions of the expression language: each reads its evaluated arguments and gives a
// text, or ends the macro with the fatal report the language defines for it.
#include "player/expr/text_functions.h"

#include <string_view>

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/expr/date_pattern.h"
#include "player/expr/evaluator.h"
#include "player/expr/format_pattern.h"
#include "player/expr/random_generator.h"
#include "player/expr/width_conversion.h"

namespace wrenly::expr {
namespace {

using text::IntOrDefault;
using text::IntToText;
using text::Sjis;

// The message pieces of these reports are the argument values exactly as given.
[[noreturn]] void BadArgument(Evaluator& evaluator, std::string_view what,
                              std::string_view details) {
  ReportFatal(evaluator.Errors(),
              Sjis("引数が不正です：") + std::string(what) + std::string(details));
}

// The trimming functions remove control bytes and the blank only, not DEL or the full-width
// space; a trail byte is never below 0x40, so no double-byte character is cut.
bool IsTrimmedByte(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view TrimStart(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size() && IsTrimmedByte(s[begin])) ++begin;
  return s.substr(begin);
}

std::string_view TrimEnd(std::string_view s) {
  std::size_t end = s.size();
  while (end > 0 && IsTrimmedByte(s[end - 1])) --end;
  return s.substr(0, end);
}

}  // namespace

std::string FnLen(Evaluator&, CallArguments& args) {
  return IntToText(text::jLength(args.Value(0)));
}

std::string FnPos(Evaluator&, CallArguments& args) {
  return IntToText(text::jPos(args.Value(0), args.Value(1)));
}

std::string FnSubstr(Evaluator&, CallArguments& args) {
  const std::string& s = args.Value(0);
  return text::jCopy(s, IntOrDefault(args.Value(1), 1),
                     IntOrDefault(args.Value(2), text::jLength(s)));
}

std::string FnLeft(Evaluator& evaluator, CallArguments& args) {
  const std::string& s = args.Value(0);
  const std::int32_t n = IntOrDefault(args.Value(1), -1);
  if (n < 0) BadArgument(evaluator, "left+s_opt2 ", s + " " + args.Value(1));
  return text::jCopy(s, 1, n);
}

std::string FnRight(Evaluator& evaluator, CallArguments& args) {
  const std::string& s = args.Value(0);
  const std::int32_t n = IntOrDefault(args.Value(1), -1);
  if (n < 0) BadArgument(evaluator, "right ", s + " " + args.Value(1));
  const std::int32_t start = text::jLength(s) - n + 1;
  return text::jCopy(s, start < 1 ? 0 : start, n);
}

std::string FnTrim(Evaluator&, CallArguments& args) {
  return std::string(TrimEnd(TrimStart(args.Value(0))));
}

std::string FnLtrim(Evaluator&, CallArguments& args) {
  return std::string(TrimStart(args.Value(0)));
}

std::string FnRtrim(Evaluator&, CallArguments& args) { return std::string(TrimEnd(args.Value(0))); }

std::string FnUpcase(Evaluator&, CallArguments& args) { return text::AsciiUpper(args.Value(0)); }

std::string FnDowncase(Evaluator&, CallArguments& args) { return text::AsciiLower(args.Value(0)); }

std::string FnHankaku(Evaluator&, CallArguments& args) { return ToHalfWidth(args.Value(0)); }

std::string FnZenkaku(Evaluator&, CallArguments& args) { return ToFullWidth(args.Value(0)); }

std::string FnChr(Evaluator& evaluator, CallArguments& args) {
  const std::int32_t n = IntOrDefault(args.Value(0), -1);
  if (n < 0) BadArgument(evaluator, "chr ", args.Value(0));
  return std::string(1, static_cast<char>(n % 256));
}

std::string FnAsc(Evaluator& evaluator, CallArguments& args) {
  const std::string& s = args.Value(0);
  if (s.empty()) BadArgument(evaluator, "asc ", "");
  return IntToText(static_cast<std::int32_t>(text::jCharCode(s)));
}

// The rest after the delimiter goes back into the variable the first argument names as
// written, array elements included; a first argument that is no variable keeps nothing.
std::string FnToken(Evaluator& evaluator, CallArguments& args) {
  std::string rest = args.Value(0);
  std::string head = text::jSplitAt(rest, args.Value(1));
  VariableTable& variables = evaluator.Variables();
  if (const auto found = variables.LookupVariable(args.Raw(0), evaluator.Env().options.varError,
                                                  evaluator.Errors())) {
    variables.SetVariableAt(found->position, std::move(rest));
  }
  return head;
}

std::string FnRetext(Evaluator&, CallArguments& args) {
  return text::jReplaceAll(args.Value(0), args.Value(1), args.Value(2));
}

// The mode ":string" (exactly) passes the value as a text; otherwise it is an integer.
std::string FnFormat(Evaluator& evaluator, CallArguments& args) {
  const std::string& pattern = args.Value(0);
  const FormatValue value = args.Value(2) == ":string"
                                ? FormatValue(args.Value(1))
                                : FormatValue(IntOrDefault(args.Value(1), 0));
  std::optional<std::string> formatted = FormatPattern(pattern, value);
  if (!formatted) ReportFatal(evaluator.Errors(), Sjis("書式が不正です：format ") + pattern);
  return std::move(*formatted);
}

std::string FnDate(Evaluator& evaluator, CallArguments& args) {
  ExprEnvironment& env = evaluator.Env();
  if (env.desktop == nullptr) ReportFatal(env.errors, Sjis("時計がありません：date"));
  if (env.locale == nullptr && env.loadLocale) env.locale = env.loadLocale();
  return FormatDate(args.Value(0), env.desktop->clock(),
                    env.locale != nullptr ? *env.locale : CLocaleDates());
}

std::string FnRandom(Evaluator& evaluator, CallArguments& args) {
  const std::int32_t n = IntOrDefault(args.Value(0), 0);
  if (n < 1) BadArgument(evaluator, "random ", args.Value(0));
  const std::uint32_t drawn = NextRandom(evaluator.Env().randomSeed, static_cast<std::uint32_t>(n));
  return IntToText(static_cast<std::int32_t>(drawn));
}

}  // namespace wrenly::expr
