// Input blocking: the countdown timer, and the block lifted around the player's own dialogs,
// clicks and key sequences while the countdown runs.
#pragma once

#include <cstdint>
#include <string_view>

namespace wrenly::core {

struct Player;

struct InputBlockState {
  std::int32_t countdown = 0;  // seconds of input blocking left
  bool timerEnabled = false;   // the one-second countdown timer runs
  // The desktop clock's milliseconds when the countdown timer's current interval began.
  std::uint32_t timerStartMs = 0;
};

void SuspendInputBlock(Player& player);
void ResumeInputBlock(Player& player);

// "With input blocking suspended": suspends only while the countdown runs, and tells whether
// it did, so that the matching resume happens only then. A program that ends in between never
// resumes; its shutdown lifts the block.
bool SuspendInputBlockIfActive(Player& player);
void ResumeInputBlockIfSuspended(Player& player, bool suspended);

// The countdown timer (Timer2): enabling starts a fresh one-second interval.
void EnableBlockTimer(Player& player);
void DisableBlockTimer(Player& player);
// Counts the full seconds passed since the timer's interval began off the countdown and lifts
// the block when it runs out. Called where the driver processes messages, only while the timer
// runs and the countdown is above 0. Seconds that passed in a long wait, when no messages are
// processed, all count at the next turn.
void RunBlockTimer(Player& player);

// A message box of the player: caption text as title, MB_SETFOREGROUND added. Returns the
// answer; a box cut short by a request to stop has none, and the program ends instead
// (ProgramEnd with the request's exit code).
int PlayerMessageBox(Player& player, std::string_view text, unsigned flags = 0);
// The same box, shown with input blocking suspended; the block comes back when it returns.
int ShowMessageBox(Player& player, std::string_view text, unsigned flags = 0);

}  // namespace wrenly::core
