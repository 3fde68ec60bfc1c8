// MESSAGE: a question to the user whose answer a variable receives.
#include "player/core/commands.h"
#include "player/core/input_block.h"

namespace wrenly::core {

namespace {

const char* AnswerText(int answer) {
  switch (answer) {
    case platform::id::kYes:
      return "YES";
    case platform::id::kNo:
      return "NO";
    case platform::id::kCancel:
      return "CANCEL";
    default:
      return "";
  }
}

}  // namespace

void CmdMessage(Player& player, MacroLine& line) {
  int answer = ShowMessageBox(player, player.Evaluate(line.arg[2]), platform::mb::kYesNoCancel);
  auto variable =
      player.variables.LookupVariable(line.arg[1], player.env.options.varError, player.errors);
  if (variable) player.variables.SetVariableAt(variable->position, AnswerText(answer));
}

}  // namespace wrenly::core
