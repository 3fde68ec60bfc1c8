// MESSAGE, a question to the user whose answer a variable receives, and BEEP.
#include <algorithm>

#include "player/core/argument_values.h"
#include "player/core/commands.h"
#include "player/core/input_block.h"
#include "player/core/waits.h"
#include "player/expr/user_functions.h"

namespace wrenly::core {

void CmdMessage(Player& player, MacroLine& line) {
  int answer = ShowMessageBox(player, player.EvaluateArgument(line, 2), platform::mb::kYesNoCancel);
  auto variable =
      player.variables.LookupVariable(line.arg[1], player.env.options.varError, player.errors);
  if (variable)
    player.variables.SetVariableAt(variable->position, std::string(expr::AnswerWord(answer)));
}

// The command returns when the tone has ended, or at once on a request to stop.
void CmdBeep(Player& player, MacroLine& line) {
  const std::int32_t hertz = std::clamp(IntArgument(player, line, 1, 2000), 37, 32767);
  std::int32_t ms = IntArgument(player, line, 2, 1000);
  if (ms < 0) ms = 1000;
  player.desktop.sound().StartBeep(static_cast<std::uint32_t>(hertz),
                                   static_cast<std::uint32_t>(ms));
  Wait(player, ms);
}

}  // namespace wrenly::core
