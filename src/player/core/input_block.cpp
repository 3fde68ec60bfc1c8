// Input blocking: the countdown timer, and suspending the block around the player's own actions.
#include "player/core/input_block.h"

#include <cstdint>

#include "player/core/player.h"
#include "player/core/waits.h"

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
  if (player.block.countdown <= 0) return false;
  SuspendInputBlock(player);
  return true;
}

void ResumeInputBlockIfSuspended(Player& player, bool suspended) {
  if (suspended) ResumeInputBlock(player);
}

void EnableBlockTimer(Player& player) {
  player.block.timerEnabled = true;
  player.block.timerStartMs = player.desktop.clock().Milliseconds();
}

void DisableBlockTimer(Player& player) { player.block.timerEnabled = false; }

void RunBlockTimer(Player& player) {
  InputBlockState& block = player.block;
  const std::uint32_t elapsed = player.desktop.clock().Milliseconds() - block.timerStartMs;
  const std::uint32_t ticks = elapsed / kBlockTimerIntervalMs;
  if (ticks == 0) return;
  block.timerStartMs += ticks * kBlockTimerIntervalMs;
  const auto left = static_cast<std::uint32_t>(block.countdown);
  block.countdown = ticks >= left ? 0 : static_cast<std::int32_t>(left - ticks);
  if (block.countdown == 0) player.desktop.input().BlockInput(false);
}

int PlayerMessageBox(Player& player, std::string_view text, unsigned flags) {
  const int answer =
      player.desktop.dialogs().AskMessageBox(text, kCaption, flags | platform::mb::kSetForeground);
  EndIfStopRequested(player.desktop.session());
  return answer;
}

int ShowMessageBox(Player& player, std::string_view text, unsigned flags) {
  const bool suspended = SuspendInputBlockIfActive(player);
  const int answer = PlayerMessageBox(player, text, flags);
  ResumeInputBlockIfSuspended(player, suspended);
  return answer;
}

}  // namespace wrenly::core
