// Cutting a line into command word, tails and arguments.
#include "player/core/macro_line.h"

#include "common/text/letter_case.h"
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

}  // namespace

std::unique_ptr<MacroLine> CutLine(std::string text, ErrorReport& errors) {
  auto line = std::make_unique<MacroLine>();
  std::string rest = text;
  std::string word = expr::NextArgument(rest, errors);
  line->label = !word.empty() && word[0] == ':';
  line->word = text::AsciiUpper(word);
  if (line->word.starts_with("__")) line->word.erase(0, 2);
  line->tail = rest;
  line->arg[1] = expr::NextArgument(rest, errors);
  line->arg1Tail = rest;
  for (std::size_t i = 2; i <= 5; ++i) line->arg[i] = expr::NextArgument(rest, errors);
  line->branch = BranchLineOf(*line);
  line->text = std::move(text);
  return line;
}

}  // namespace wrenly::core
