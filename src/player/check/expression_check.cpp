// Walking expressions with the evaluator's own cut of calls.
#include "player/check/expression_check.h"

#include <algorithm>

#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/expr/arguments.h"
#include "player/expr/call_cache.h"
#include "player/expr/evaluator.h"
#include "player/expr/function_table.h"

namespace wrenly::check {

namespace {

constexpr std::size_t kReadUpToFive = 5;

}  // namespace

std::string ArgumentCount(std::size_t count) {
  if (count == 0) return "no arguments";
  return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

bool ExpressionCheck::LooksLikeVariable(std::string_view text) {
  if (text.size() < 2 || text[0] != '%') return false;
  const auto c = static_cast<unsigned char>(text[1]);
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         text::IsCp932LeadByte(c);
}

void ExpressionCheck::Value(std::string_view text, CutFailureReport& failure, int depth) {
  if (text.starts_with('(')) {
    Call(text, failure, depth + 1);
  } else if (text.starts_with('"')) {
    expr::UnquoteText(text, failure);
  } else if (LooksLikeVariable(text)) {
    Variable(text);
  }
}

// A call's arguments are read only when its name is a function; one that is not stays text,
// unless the options make it fatal. Either way the name is wrong.
void ExpressionCheck::Call(std::string_view text, CutFailureReport& failure, int depth) {
  if (depth > expr::kMaxCallDepth) {
    problems_.push_back("expression nested more than " + std::to_string(expr::kMaxCallDepth) +
                        " calls deep");
    return;
  }
  const expr::CutCall call = expr::CutCallText(text, failure);
  if (call.entry == nullptr) {
    std::string_view rest = text::Visible(call.callText);
    const std::string_view name = expr::NextArgument(rest, failure);
    if (!name.empty()) problems_.push_back("unknown function: " + std::string(name));
    return;
  }
  std::size_t read = call.arguments.size();
  if (call.entry->arity == expr::Arity::UpToFive) {
    const auto uses = static_cast<std::size_t>(call.entry->uses);
    if (read > uses) {
      problems_.push_back("(" + std::string(call.entry->name) + ") uses " + ArgumentCount(uses) +
                          "; the rest is ignored: " + std::string(call.arguments[uses].raw));
    }
    read = std::min(read, kReadUpToFive);
  }
  for (std::size_t i = 0; i < read; ++i) {
    const std::string_view raw = call.arguments[i].raw;
    // A variable's value is evaluated in turn, and that value is known only at run time.
    if (LooksLikeVariable(raw)) {
      Variable(raw);
    } else {
      Value(raw, failure, depth);
    }
  }
}

void ExpressionCheck::Variable(std::string_view name) {
  CutFailureReport unused;
  if (variables_.LookupVariable(name, false, unused)) return;
  const std::size_t open = name.find('[');
  const std::size_t close = open == std::string_view::npos ? open : name.find(']', open);
  if (close != std::string_view::npos) {
    const std::string_view base = name.substr(0, open);
    const std::string_view index = name.substr(open + 1, close - open - 1);
    if (LooksLikeVariable(index) && variables_.LookupVariable(index, false, unused)) {
      // The element is named at run time; only an array that has no element at all is certain.
      if (!AnyElementOf(base))
        problems_.push_back("no DIM declares the array " + std::string(base));
      return;
    }
    if (LooksLikeVariable(index)) {
      problems_.push_back("variable never declared: " + std::string(index));
      return;
    }
  }
  problems_.push_back("variable never declared: " + std::string(name));
}

// The arrays are gathered once: the table does not change while a macro is checked.
bool ExpressionCheck::AnyElementOf(std::string_view base) {
  if (!arraysGathered_) {
    for (std::int32_t i = 0; i < variables_.Size(); ++i) {
      const std::string& element = variables_.At(i).name;
      const std::size_t open = element.find('[');
      if (open != std::string::npos) arrays_.insert(text::AsciiUpper(element.substr(0, open)));
    }
    arraysGathered_ = true;
  }
  return arrays_.contains(text::AsciiUpper(base));
}

}  // namespace wrenly::check
