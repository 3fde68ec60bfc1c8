// `wrenly --check`: the macro of -FILE= checked, not run.
#pragma once

#include <string>
#include <vector>

#include "player/core/macro_text.h"

namespace wrenly::shell {

// Prints each problem of the macro and its INCLUDE files on standard output as
// "file:line: problem"; the exit code: 0 when there is none, 1 when there are, 2 without -FILE=
// or with -TSR (a hotkey file is no macro).
// No desktop is opened, no options file read and no lock taken.
int RunCheckMode(const std::vector<std::string>& args, core::MacroEncoding encoding);

}  // namespace wrenly::shell
