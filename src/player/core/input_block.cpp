// Suspending and resuming input blocking around the player's own actions.
#include "player/core/input_block.h"

#include "player/core/player.h"

namespace wrenly::core {

void SuspendInputBlock(Player& player) {
  player.state.blockTimerEnabled = false;
  player.desktop.input().BlockInput(false);
}

void ResumeInputBlock(Player& player) {
  player.state.blockTimerEnabled = true;
  player.desktop.input().BlockInput(true);
}

int ShowMessageBox(Player& player, std::string_view text, unsigned flags) {
  const bool blocked = player.state.blockCountdown > 0;
  if (blocked) SuspendInputBlock(player);
  int answer = player.desktop.dialogs().MessageBox(text, kCaption,
                                                   flags | platform::mb::kSetForeground);
  if (blocked) ResumeInputBlock(player);
  return answer;
}

}  // namespace wrenly::core
