// CLIPBRD and GETCLIPBRD: text onto the clipboard and back.
#include "player/core/commands.h"

namespace wrenly::core {

void CmdClipbrd(Player& player, MacroLine& line) {
  player.desktop.clipboard().SetText(player.EvaluateArgument(line, 1));
}

// A name that is no variable stores into %0.
void CmdGetClipbrd(Player& player, MacroLine& line) {
  const auto variable =
      player.variables.LookupVariable(line.arg[1], player.env.options.varError, player.errors);
  player.variables.SetVariableAt(variable ? variable->position : 0,
                                 player.desktop.clipboard().Text());
}

}  // namespace wrenly::core
