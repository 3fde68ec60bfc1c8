// Cutting a FOR line into its variable and bounds.
#include "player/core/for_line.h"

#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/expr/arguments.h"

namespace wrenly::core {

ForLineReader::ForLineReader(std::string_view tail) : rest_(text::jReplaceAll(tail, "=", " = ")) {}

std::string ForLineReader::NextWord() {
  rest_.erase(0, rest_.find_first_not_of(' '));
  return text::jSplitAt(rest_, " ");
}

std::string ForLineReader::Variable() { return text::AsciiUpper(NextWord()); }

std::string ForLineReader::NextBound(ErrorReport& errors) {
  NextWord();  // "=", TO or STEP
  rest_.erase(0, rest_.find_first_not_of(' '));
  return expr::NextArgument(rest_, errors);
}

}  // namespace wrenly::core
