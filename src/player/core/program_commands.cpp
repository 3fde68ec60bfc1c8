// EXEC and SHELL: programs and documents started, and waited for when asked.
#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/core/commands.h"
#include "player/core/waits.h"

namespace wrenly::core {

namespace {

// EXEC polls a program it waits for at this pace.
constexpr std::int32_t kProgramPollMs = 100;

// Argument 2 as written, not its value: a variable holding TRUE does not make the command wait.
bool WaitAsked(const MacroLine& line) { return text::jUpperCase(line.arg[2]) == "TRUE"; }

// Polled, so that a request to stop ends the wait like every other; neither the window messages
// nor the break key are looked at meanwhile.
void WaitUntilEnded(Player& player, platform::ProgramStart& start) {
  if (!start.program) return;
  while (start.program->Running()) Wait(player, kProgramPollMs);
}

}  // namespace

void CmdExec(Player& player, MacroLine& line) {
  const std::string commandLine = player.EvaluateArgument(line, 1);
  platform::ProgramStart start = player.desktop.programs().Start(commandLine, WaitAsked(line));
  if (!start.started) {
    player.errors.ReportError(text::Sjis("実行できません：") + commandLine, false);
    return;
  }
  WaitUntilEnded(player, start);
}

void CmdShell(Player& player, MacroLine& line) {
  const std::string document = player.EvaluateArgument(line, 1);
  platform::ProgramStart start = player.desktop.programs().Open(document, WaitAsked(line));
  if (!start.started) {
    player.errors.ReportError(text::Sjis("関連づけしたアプリで開けません : ") + document, false);
    return;
  }
  WaitUntilEnded(player, start);
}

}  // namespace wrenly::core
