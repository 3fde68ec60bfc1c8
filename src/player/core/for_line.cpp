// Cutting a FOR line into its variable and bounds.
#include "player/core/for_line.h"

#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/expr/arguments.h"

namespace wrenly::core {

namespace {

std::string NextWord(std::string& text) {
  text.erase(0, text.find_first_not_of(' '));
  return text::jSplitAt(text, " ");
}

std::string NextBound(std::string& text, ErrorReport& errors) {
  text.erase(0, text.find_first_not_of(' '));
  return expr::NextArgument(text, errors);
}

}  // namespace

ForLine CutForLine(std::string_view tail, ErrorReport& errors) {
  std::string rest = text::jReplaceAll(tail, "=", " = ");
  ForLine line;
  line.variable = text::AsciiUpper(NextWord(rest));
  NextWord(rest);  // "="
  line.start = NextBound(rest, errors);
  NextWord(rest);  // TO
  line.limit = NextBound(rest, errors);
  NextWord(rest);  // STEP
  line.step = NextBound(rest, errors);
  return line;
}

}  // namespace wrenly::core
