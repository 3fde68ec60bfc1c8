// Cutting a line into command word, tails and arguments.
#include "player/core/macro_line.h"

#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/expr/arguments.h"

namespace wrenly::core {

namespace {

BranchLine BranchLineOf(const MacroLine& line) {
  const std::string& word = line.word;
  if (word == "IF" || word == "UNLESS") {
    if (!text::EqualsIgnoringCase(line.arg[2], "THEN")) return BranchLine::None;
    return word == "IF" ? BranchLine::BlockIf : BranchLine::BlockUnless;
  }
  if (word == "ELSEIF") return BranchLine::ElseIf;
  if (word == "ELSE") return BranchLine::Else;
  if (word == "ENDIF") return BranchLine::EndIf;
  return BranchLine::None;
}

ConditionLine ConditionLineOf(const MacroLine& line) {
  if (line.branch != BranchLine::None) return ConditionLine::None;
  if (line.word == "IF") return ConditionLine::If;
  if (line.word == "UNLESS") return ConditionLine::Unless;
  return ConditionLine::None;
}

// Cuts a text that holds no zero byte (as text::Visible leaves it).
void Cut(MacroLine& line, std::string_view visible, ErrorReport& errors) {
  std::string_view rest = visible;
  const std::string_view word = expr::NextArgument(rest, errors);
  line.label = word.starts_with(':');
  line.word = text::AsciiUpper(word);
  if (line.word.starts_with("__")) line.word.erase(0, 2);
  line.tail = rest;
  line.arg[1] = expr::NextArgument(rest, errors);
  line.arg1Tail = rest;
  for (std::size_t i = 2; i <= 5; ++i) line.arg[i] = expr::NextArgument(rest, errors);
  line.branch = BranchLineOf(line);
  line.condition = ConditionLineOf(line);
}

}  // namespace

// A line nested tens of thousands deep would otherwise be freed by as deep a recursion.
MacroLine::~MacroLine() {
  for (std::unique_ptr<MacroLine> next = std::move(tailLine); next;) {
    next = std::move(next->tailLine);
  }
}

std::unique_ptr<MacroLine> CutLine(std::string text, ErrorReport& errors) {
  auto line = std::make_unique<MacroLine>();
  line->owned_ = std::move(text);
  line->text = line->owned_;
  Cut(*line, text::Visible(line->owned_), errors);
  return line;
}

// A tail was cut from a line's visible text, so it needs no search for a zero byte: one search
// per level would cost as much as the whole line each time.
std::unique_ptr<MacroLine> CutTailLine(std::string_view text, ErrorReport& errors) {
  auto line = std::make_unique<MacroLine>();
  line->text = text;
  Cut(*line, text, errors);
  return line;
}

}  // namespace wrenly::core
