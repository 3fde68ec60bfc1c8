// A macro line cut into its command word and arguments, the way every command reads it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "player/expr/call_cache.h"
#include "player/expr/error_report.h"

namespace wrenly::core {

struct Command;

// The lines of the IF family that act whether or not their branch runs.
enum class BranchLine : unsigned char { None, BlockIf, BlockUnless, ElseIf, Else, EndIf };
// The one-line forms of IF and UNLESS, whose tail after the condition is a line of its own.
enum class ConditionLine : unsigned char { None, If, Unless };

// The texts are views into the line's own text, or, for the tail of a one-line IF, into the
// text of the line that holds it: cutting a line of many nested conditions copies nothing.
struct MacroLine {
  MacroLine() = default;
  MacroLine(const MacroLine&) = delete;
  MacroLine& operator=(const MacroLine&) = delete;
  ~MacroLine();

  std::string_view text;                // the line as passed to the executor
  std::string word;                     // the command word, upper-cased, without a leading "__"
  bool label = false;                   // the command word begins with ":"
  std::string_view tail;                // the text after the command word
  std::array<std::string_view, 6> arg;  // arguments 1 to 5 as written (0 unused); absent: empty
  std::string_view arg1Tail;            // the text after argument 1
  BranchLine branch = BranchLine::None;
  ConditionLine condition = ConditionLine::None;

  // Cached on first use; lines never change during a run.
  const Command* command = nullptr;
  bool commandResolved = false;
  std::unique_ptr<MacroLine> tailLine;  // the argument-1 tail of a one-line IF, cut
  std::int32_t arg1Variable = -1;       // position of argument 1 when it names a plain variable
  // A line of the program keeps what evaluating its arguments needs (their calls cut, their
  // variables found); a line built at run time does not, since it runs once.
  bool keepsCuts = false;
  std::unique_ptr<std::array<expr::PreparedText, 6>> prepared;  // made on first use
  // The last jump from this line, whose target lies where it did: the same text from the same
  // line is the same line.
  std::string jumpTarget;
  int jumpDirection = -1;
  int jumpFound = -1;

 private:
  friend std::unique_ptr<MacroLine> CutLine(std::string text, ErrorReport& errors);
  std::string owned_;  // the text, when the line is not a tail
};

// Cuts a line; an unclosed quote or parenthesis anywhere in it is a fatal report.
std::unique_ptr<MacroLine> CutLine(std::string text, ErrorReport& errors);
// Cuts the tail of a one-line IF (its arg1Tail), a text that the line holding it keeps.
std::unique_ptr<MacroLine> CutTailLine(std::string_view text, ErrorReport& errors);

}  // namespace wrenly::core
