// Termination signals turned into the process's request to stop, which the player honours.
#pragma once

#include "platform/system.h"

namespace wrenly::platform::posix {

// The process's one request to stop: signal handlers are process-wide, and so is what they record.
StopRequest& SignalStopRequest();

// Catches SIGINT, SIGTERM and SIGHUP. The handler only records 128 + the signal's number in
// SignalStopRequest(); the driver and the long waits see it through Session::StopRequested and
// end through the one shutdown path, which releases held keys and buttons. Blocking calls are not
// restarted after the signal, so a sleep or a terminal read ends at once. A second signal takes
// its default action, so a player that cannot stop can still be ended. A signal that is ignored
// (nohup) stays ignored. Call once, at program start.
void CatchStopSignals();

}  // namespace wrenly::platform::posix
