// The player's waits, the automatic delay, the break key, and requests to stop from outside.
#pragma once

#include <cstdint>

#include "platform/session.h"
#include "player/expr/error_report.h"
#include "player/expr/stop_request.h"

namespace wrenly::core {

struct Player;

// Sleeps `ms` milliseconds (nothing when 0 or below), then honours a stop request that came
// meanwhile.
void Wait(Player& player, std::int32_t ms);

// Is the break key down at this moment?
bool BreakKeyDown(Player& player);

// The automatic delay that follows an input command when the delay does not follow every line.
void InputCommandDelay(Player& player);

}  // namespace wrenly::core
