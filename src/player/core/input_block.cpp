// Input blocking: the countdown timer, and suspending the block around the player's own actions.
#include "player/core/input_block.h"

#include <cstdint>

#include "player/core/player.h"

namespace wrenly::core {

namespace {

constexpr std::uint32_t kBlockTimerIntervalMs = 1000;

}  // namespace

void SuspendInputBlock(Player& player) {
  DisableBlockTimer(player);
  player.desktop.input().BlockInput(false);
}

void ResumeInputBlock(Player& player) {
  EnableBlockTimer(player);
  player.desktop.input().BlockInput(true);
}

bool SuspendInputBlockIfActive(Player& player) {
  if (player.state.blockCountdown <= 0) return false;
  SuspendInputBlock(player);
  return true;
}

void ResumeInputBlockIfSuspended(Player& player, bool suspended) {
  if (suspended) ResumeInputBlock(player);
}

void EnableBlockTimer(Player& player) {
  player.state.blockTimerEnabled = true;
  player.state.blockTimerStartMs = player.desktop.clock().Milliseconds();
}

void DisableBlockTimer(Player& player) { player.state.blockTimerEnabled = false; }

void RunBlockTimer(Player& player) {
  ExecutionState& state = player.state;
  const std::uint32_t elapsed = player.desktop.clock().Milliseconds() - state.blockTimerStartMs;
  const std::uint32_t ticks = elapsed / kBlockTimerIntervalMs;
  if (ticks == 0) return;
  state.blockTimerStartMs += ticks * kBlockTimerIntervalMs;
  const auto left = static_cast<std::uint32_t>(state.blockCountdown);
  state.blockCountdown = ticks >= left ? 0 : static_cast<std::int32_t>(left - ticks);
  if (state.blockCountdown == 0) player.desktop.input().BlockInput(false);
}

int PlayerMessageBox(Player& player, std::string_view text, unsigned flags) {
  return player.desktop.dialogs().AskMessageBox(text, kCaption,
                                                flags | platform::mb::kSetForeground);
}

int ShowMessageBox(Player& player, std::string_view text, unsigned flags) {
  const bool suspended = SuspendInputBlockIfActive(player);
  const int answer = PlayerMessageBox(player, text, flags);
  ResumeInputBlockIfSuspended(player, suspended);
  return answer;
}

}  // namespace wrenly::core
