// A request to stop from outside, honoured after every wait of the player.
#pragma once

#include "platform/session.h"
#include "player/expr/error_report.h"

namespace wrenly {

// Ends the program (ProgramEnd with the request's exit code) when someone outside asked it to
// stop; the one shutdown path then releases what the macro holds. Asked after every wait.
inline void EndIfStopRequested(platform::Session& session) {
  if (const int exitCode = session.StopRequested()) throw ProgramEnd{exitCode};
}

}  // namespace wrenly
