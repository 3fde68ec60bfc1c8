// The stop-signal handler: one request, set in signal context, read by the main loop.
#include "platform/posix/stop_signals.h"

#include <signal.h>

#include <initializer_list>

namespace wrenly::platform::posix {

namespace {

StopRequest signalStopRequest;

// Later signals find the default action again (SA_RESETHAND).
void RecordSignal(int signal) { signalStopRequest.Request(128 + signal); }

}  // namespace

StopRequest& SignalStopRequest() { return signalStopRequest; }

void CatchStopSignals() {
  struct sigaction action = {};
  action.sa_handler = RecordSignal;
  sigemptyset(&action.sa_mask);
  // And no SA_RESTART: an interrupted wait returns early. The C library writes the flag as an
  // unsigned constant beyond int's range.
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal ignored from the start stays ignored, as nohup and background jobs expect.
    struct sigaction before = {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace wrenly::platform::posix
