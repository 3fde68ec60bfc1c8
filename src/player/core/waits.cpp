// The player's waits, the automatic delay, the break key, and requests to stop from outside.
#include "player/core/waits.h"

#include "player/core/player.h"

namespace wrenly::core {

void Wait(Player& player, std::int32_t ms) {
  if (ms <= 0) return;
  player.desktop.clock().Sleep(static_cast<std::uint32_t>(ms));
  EndIfStopRequested(player.desktop.session());
}

bool BreakKeyDown(Player& player) { return player.desktop.input().KeyDown(player.breakKey); }

void InputCommandDelay(Player& player) {
  if (player.driver.autoDelaySkip) Wait(player, player.driver.autoDelayMs);
}

}  // namespace wrenly::core
