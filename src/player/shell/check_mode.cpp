// The check mode's command line and report.
#include "player/shell/check_mode.h"

#include <cstdio>
#include <memory>

#include "common/text/encoding.h"
#include "platform/native_system.h"
#include "player/check/macro_check.h"
#include "player/shell/command_line.h"

namespace wrenly::shell {

namespace {

// Texts of the system are code page 932; a Windows console shows them as they are, other
// terminals read UTF-8.
std::string ForTerminal(std::string_view text, bool name) {
#ifdef _WIN32
  (void)name;
  return std::string(text);
#else
  return name ? text::Cp932NameToUtf8(text) : text::Cp932ToUtf8(text);
#endif
}

}  // namespace

int RunCheckMode(const std::vector<std::string>& args, core::MacroEncoding encoding) {
  const std::unique_ptr<platform::System> system = platform::MakeNativeSystem();
  const CommandLine line =
      ParseCommandLine(args, system->PathsIgnoreCase() ? PathCase::Upper : PathCase::AsWritten);
  if (line.fileArgument.empty() || line.resident) {
    std::fputs("wrenly: --check takes a macro file as -FILE=macro (not a hotkey file)\n", stderr);
    return 2;
  }
  const std::vector<check::Problem> problems = check::CheckMacro(
      line.fileArgument, [&](std::string_view name) { return system->ReadFile(name); }, encoding);
  for (const check::Problem& problem : problems) {
    std::string shown = ForTerminal(problem.file, true);
    if (problem.line > 0) shown += ":" + std::to_string(problem.line);
    shown += ": " + ForTerminal(problem.text, false) + "\n";
    std::fputs(shown.c_str(), stdout);
  }
  return problems.empty() ? 0 : 1;
}

}  // namespace wrenly::shell
