// Parsing the player's command line.
#include "player/shell/command_line.h"

#include "common/text/int_or_default.h"
#include "common/text/letter_case.h"

namespace wrenly::shell {

namespace {

// "/%N=value": N decimal (anything else counts as -1), the value after the first "=".
std::pair<int, std::string> Preset(const std::string& upper) {
  std::string rest = upper.substr(2);
  std::size_t equals = rest.find('=');
  std::string number = rest.substr(0, equals);
  bool digits = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
  int n = digits ? text::IntOrDefault(number, -1) : -1;
  return {n, equals == std::string::npos ? "" : rest.substr(equals + 1)};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, PathCase pathCase) {
  CommandLine line;
  for (const std::string& arg : args) {
    std::string upper = text::AsciiUpper(arg);
    if (upper.starts_with("-FILE=") || upper.starts_with("/FILE=")) {
      line.fileArgument = (pathCase == PathCase::Upper ? upper : arg).substr(6);
    } else if (upper == "-TSR" || upper == "/TSR") {
      line.resident = true;
    } else if (upper.starts_with("/%")) {
      auto preset = Preset(upper);
      if (preset.first >= 0) line.presets.push_back(std::move(preset));
    }
  }
  return line;
}

DesktopChoice TakeDesktopOptions(std::vector<std::string>& args) {
  DesktopChoice choice;
  std::vector<std::string> rest;
  for (std::string& arg : args) {
    if (!arg.starts_with("--")) {
      rest.push_back(std::move(arg));
    } else if (arg == "--headless") {
      choice.headless = true;
    } else if (arg == "--help") {
      choice.help = true;
    } else if (arg == "--version") {
      choice.version = true;
    } else if (arg == "--check") {
      choice.check = true;
    } else if (arg.starts_with("--trace=")) {
      choice.traceFile = arg.substr(8);
    } else if (arg == "--trace-encoding=cp932" || arg == "--trace-encoding=utf8") {
      choice.traceCp932 = arg.ends_with("cp932");
    } else if (arg.starts_with("--answers=")) {
      choice.answers = arg.substr(10);
    } else if (arg.starts_with("--desktop-script=")) {
      choice.desktopScript = arg.substr(17);
    } else if (arg == "--encoding=cp932" || arg == "--encoding=utf-8") {
      choice.macroEncoding =
          arg.ends_with("cp932") ? core::MacroEncoding::Cp932 : core::MacroEncoding::Utf8;
    } else {
      choice.errors.push_back(arg);
    }
  }
  args = std::move(rest);
  return choice;
}

const char* const kHelpText =
    "usage: wrenly [-FILE=macro] [-TSR] [/%N=value ...] [options]\n"
    "\n"
    "The player works in one of three modes:\n"
    "  wrenly -FILE=macro.mac   runs the macro and ends\n"
    "  wrenly                   shows the menu of Wrenly.MNU next to the mouse pointer and runs\n"
    "                           the entry picked; Escape closes it\n"
    "  wrenly -TSR              stays resident and runs the macros of the hotkey file\n"
    "                           Wrenly.hot (or the file -FILE= names) when their hotkeys are\n"
    "                           pressed; the tray icon's right click ends it\n"
    "\n"
    "  -FILE=path        the macro file to run (with -TSR: the hotkey file)\n"
    "  -TSR              stay resident\n"
    "  /%N=value         preset variable %N (0-63) before the macro runs\n"
    "  --check           check the macro of -FILE= and its INCLUDE files, run nothing\n"
    "\n"
    "Files, in the program folder (the program's own folder; for a copy installed on Linux,\n"
    "$XDG_CONFIG_HOME/wrenly/):\n"
    "  Wrenly.INI, Scribbet.INI  the options; every mode needs both\n"
    "  Wrenly.MNU                the menu's entries (Wrenly.LST picks another menu file by the\n"
    "                            title of the window in front, with menuchange=1)\n"
    "  Wrenly.hot                the hotkeys and their macros of resident mode\n"
    "  Wrenly.MAC                the recorder's last macro, run by the menu's second command\n"
    "The language reference is docs/language/index.md, beside the program or in the\n"
    "documentation folder of an installed copy.\n"
    "\n"
    "Desktop options:\n"
    "  --headless                 use the simulated desktop even when a display is reachable\n"
    "                             (it is used anyway when none is)\n"
    "  --trace=FILE               write the simulated desktop's event trace to FILE (default:\n"
    "                             standard error)\n"
    "  --trace-encoding=utf8|cp932  texts in the trace as UTF-8 (default) or Shift-JIS bytes\n"
    "  --answers=LIST             answers to the simulated desktop's dialogs, in order, e.g.\n"
    "                             yes,no,ok (afterwards: asked on a terminal, else the first\n"
    "                             button)\n"
    "  --desktop-script=FILE      windows, keys, clock and menu picks of the simulated\n"
    "                             desktop\n"
    "\n"
    "Macro and menu files:\n"
    "  --encoding=cp932|utf-8     read macro and menu files as Shift-JIS or as UTF-8\n"
    "                             (default: UTF-8 when a file starts with a byte-order mark or\n"
    "                             is valid UTF-8 beyond ASCII, else Shift-JIS)\n"
    "  --help                     this text\n"
    "  --version                  the player's version\n";

}  // namespace wrenly::shell
