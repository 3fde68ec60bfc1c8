// The stop-signal handler: one request, set in signal context, read by the main loop.
#include "platform/posix/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace wrenly::platform::posix {

namespace {

StopRequest signalStopRequest;
int wakeWriteEnd = -1;

// Later signals find the default action again (SA_RESETHAND). The byte wakes a wait on the
// request's descriptor; it is never read, so the descriptor stays readable from then on.
void RecordSignal(int signal) {
  signalStopRequest.Request(128 + signal);
  if (wakeWriteEnd < 0) return;
  const int savedErrno = errno;
  [[maybe_unused]] const ssize_t written = ::write(wakeWriteEnd, "", 1);
  errno = savedErrno;
}

// Non-blocking, so that the handler never waits on a full pipe; close-on-exec, so that no program
// the player starts holds it.
void OpenWakePipe() {
  if (wakeWriteEnd >= 0) return;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeWriteEnd = ends[1];
  signalStopRequest.SetWakeDescriptor(ends[0]);
}

}  // namespace

StopRequest& SignalStopRequest() { return signalStopRequest; }

void CatchStopSignals() {
  OpenWakePipe();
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
