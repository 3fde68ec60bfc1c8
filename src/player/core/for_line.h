// The parts of a FOR line, cut as the loop reads them.
#pragma once

#include <string>
#include <string_view>

#include "player/expr/error_report.h"

namespace wrenly::core {

// The words after FOR: the control variable (upper-cased), then the start, limit and step as
// written. The "=", TO and STEP between them may be any word, and the bounds are tokens, not
// expressions: a variable's name or an integer.
struct ForLine {
  std::string variable;
  std::string start;
  std::string limit;
  std::string step;
};

// Cuts the tail of a FOR line; every "=" counts as a word of its own, so %i=1 reads as %i = 1.
ForLine CutForLine(std::string_view tail, ErrorReport& errors);

}  // namespace wrenly::core
