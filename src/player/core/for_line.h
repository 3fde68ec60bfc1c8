// The parts of a FOR line, cut as the loop reads them.
#pragma once

#include <string>
#include <string_view>

#include "player/expr/error_report.h"

namespace wrenly::core {

// Reads the tail of a FOR line: the control variable, then the start, limit and step, each
// after a word that may be any word ("=", TO, STEP). Every "=" counts as a word of its own, so
// %i=1 reads as %i = 1. The bounds are tokens as written, not expressions.
class ForLineReader {
 public:
  explicit ForLineReader(std::string_view tail);

  // The control variable's name, upper-cased; read first.
  std::string Variable();
  // The next bound: the word before it is passed over. An unclosed quote or parenthesis is a
  // fatal report, made when that bound is read.
  std::string NextBound(ErrorReport& errors);

 private:
  std::string NextWord();

  std::string rest_;
};

}  // namespace wrenly::core
