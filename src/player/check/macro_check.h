// The check mode: a macro and its INCLUDE files read as the player reads them, nothing run, and
// every fault that is certain before the run reported with its file and line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system.h"
#include "player/core/macro_text.h"

namespace wrenly::check {

struct Problem {
  std::string file;  // as the macro or its INCLUDE line names it (code page 932)
  int line = 0;      // counted from 1 as the loader cuts lines; 0: the file as a whole
  std::string text;  // what is wrong (code page 932)
};

// Reads a whole file by the name a macro gives it.
using ReadFile = std::function<platform::FileContents(std::string_view name)>;

// The problems in file order and, within a file, in line order.
std::vector<Problem> CheckMacro(std::string_view fileName, const ReadFile& read,
                                core::MacroEncoding encoding);

}  // namespace wrenly::check
