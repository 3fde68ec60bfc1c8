// KEY: keys and buttons of the key notation, typed and clicked.
#include "player/core/commands.h"
#include "player/core/input_block.h"
#include "player/input/key_command.h"
#include "player/input/key_sequence.h"

namespace wrenly::core {

// The keys go out with input blocking lifted, so that the user's own keys cannot be in the way.
void CmdKey(Player& player, MacroLine& line) {
  const std::string sequence = input::KeySequenceOfArguments(
      line.tail, player.variables, player.env.options.varError, player.errors);
  const bool suspended = SuspendInputBlockIfActive(player);
  input::PlayKeySequence(player.synth, player.keyNames, player.errors, player.desktop.session(),
                         sequence);
  ResumeInputBlockIfSuspended(player, suspended);
}

}  // namespace wrenly::core
