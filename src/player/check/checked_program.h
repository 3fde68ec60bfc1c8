// A macro loaded for the check: the program lines the loader would make, each with the file and
// line it came from, and the variables its DIM lines declare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player/check/macro_check.h"
#include "player/core/macro_program.h"
#include "player/expr/variable_table.h"

namespace wrenly::check {

// Where a program line comes from.
struct LinePlace {
  int file = 0;  // index in CheckedProgram::files
  int line = 0;
};

// A problem at a line of one of the files.
struct Finding {
  int file = 0;
  int line = 0;
  std::string text;
};

struct CheckedProgram {
  std::vector<std::string> files;  // every file named, by the name it was read under
  core::MacroProgram program;      // the lines a run would execute
  std::vector<LinePlace> places;   // of each line of `program`
  expr::VariableTable variables;
  std::vector<Finding> findings;
};

// Loads a macro file and what it includes, as the loader does, without stopping at a problem.
void LoadForCheck(CheckedProgram& program, std::string_view fileName, const ReadFile& read,
                  core::MacroEncoding encoding);

}  // namespace wrenly::check
