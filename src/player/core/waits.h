// The player's waits, the automatic delay, the break key, and requests to stop from outside.
#pragma once

#include <cstdint>

#include "platform/session.h"
#include "player/expr/error_report.h"

namespace wrenly::core {

struct Player;

// Ends the program (ProgramEnd with the request's exit code) when someone outside asked it to
// stop; the one shutdown path then releases what the macro holds. Asked after every wait.
inline void EndIfStopRequested(platform::Session& session) {
  if (const int exitCode = session.StopRequested()) throw ProgramEnd{exitCode};
}

// Sleeps `ms` milliseconds (nothing when 0 or below), then honours a stop request that came
// meanwhile.
void Wait(Player& player, std::int32_t ms);

// Is the break key down at this moment?
bool BreakKeyDown(Player& player);

// The automatic delay that follows an input command when the delay does not follow every line.
void InputCommandDelay(Player& player);

}  // namespace wrenly::core
