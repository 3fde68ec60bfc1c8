// A macro line cut into its command word and arguments, the way every command reads it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "player/expr/error_report.h"

namespace wrenly::core {

struct Command;

// The lines of the IF family that act whether or not their branch runs.
enum class BranchLine : unsigned char { None, BlockIf, BlockUnless, ElseIf, Else, EndIf };

struct MacroLine {
  std::string text;                // the line as passed to the executor
  std::string word;                // the command word, upper-cased, without a leading "__"
  bool label = false;              // the command word begins with ":"
  std::string tail;                // the text after the command word
  std::array<std::string, 6> arg;  // arguments 1 to 5 as written (0 unused); absent ones empty
  std::string arg1Tail;            // the text after argument 1
  BranchLine branch = BranchLine::None;

  // Cached on first use; lines never change during a run.
  const Command* command = nullptr;
  bool commandResolved = false;
  std::unique_ptr<MacroLine> tailLine;  // the argument-1 tail of a one-line IF, cut
  std::int32_t arg1Variable = -1;       // position of argument 1 when it names a plain variable
};

// Cuts a line; an unclosed quote or parenthesis anywhere in it is a fatal report.
std::unique_ptr<MacroLine> CutLine(std::string text, ErrorReport& errors);

}  // namespace wrenly::core
