// The player's command line: the macro or hotkey file, resident mode, preset variables, and the
// choice of desktop.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "player/core/macro_text.h"

namespace wrenly::shell {

struct CommandLine {
  std::string fileArgument;                          // the last -FILE= value
  bool resident = false;                             // -TSR
  std::vector<std::pair<int, std::string>> presets;  // "/%N=value": variable N gets value
};

// How a path of -FILE= keeps its letter case: upper-cased with the argument where file names
// ignore case, as written where they do not.
enum class PathCase { Upper, AsWritten };

// Arguments are tested upper-cased; anything that matches no form is ignored.
CommandLine ParseCommandLine(const std::vector<std::string>& args, PathCase pathCase);

struct DesktopChoice {
  bool headless = false;      // --headless: the simulated desktop even when a display exists
  std::string traceFile;      // --trace=FILE: the event trace goes there instead of stderr
  bool traceCp932 = false;    // --trace-encoding=cp932: trace texts as the system holds them
  std::string answers;        // --answers=yes,no,...: dialog answers in order
  std::string desktopScript;  // --desktop-script=FILE: the simulated desktop's script
  // --encoding=cp932|utf-8: how macro files are read (not a desktop's, but the run's)
  core::MacroEncoding macroEncoding = core::MacroEncoding::Guess;
  bool help = false;                // --help
  bool version = false;             // --version
  bool check = false;               // --check: the macro is checked, not run
  std::vector<std::string> errors;  // options not understood
};

// Takes the options that begin with "--" out of `args`; the rest is the player's command line.
DesktopChoice TakeDesktopOptions(std::vector<std::string>& args);

extern const char* const kHelpText;

}  // namespace wrenly::shell
