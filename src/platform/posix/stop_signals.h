// Termination signals turned into a request to stop that the player's main loop honours.
#pragma once

#include <csignal>

namespace wrenly::platform::posix {

// Catches SIGINT, SIGTERM and SIGHUP. The handler only records the signal; the driver and the
// long waits see it through Session::StopRequested and end through the one shutdown path, which
// releases held keys and buttons. Blocking calls are not restarted after the signal, so a
// sleep or a terminal read ends at once. A second signal takes its default action, so a player
// that cannot stop can still be ended. A signal that is ignored (nohup) stays ignored. Call once,
// at program start.
void CatchStopSignals();

// The first signal caught, 0 before; written only by the handler.
extern volatile std::sig_atomic_t caughtStopSignal;

// The exit code the caught signal asks for (128 + its number), or 0 while none has come. Read
// before every macro line, so it stays one load.
inline int StopSignalExitCode() {
  const int signal = caughtStopSignal;
  return signal == 0 ? 0 : 128 + signal;
}

}  // namespace wrenly::platform::posix
