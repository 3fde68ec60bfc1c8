// The stop signals: recorded as an exit code, a second one ends the process, ignored stays so.
// Each case runs in a child process, since the recorded signal stays for the process's life.
#include "platform/posix/stop_signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <cstdlib>

namespace wrenly::platform::posix {
namespace {

TEST(StopSignalsDeathTest, RecordTheFirstSignalAsTheExitCodeToEndWith) {
  EXPECT_EXIT(
      {
        if (SignalStopRequest().ExitCode() != 0) std::_Exit(1);
        CatchStopSignals();
        raise(SIGTERM);
        std::_Exit(SignalStopRequest().ExitCode());
      },
      ::testing::ExitedWithCode(143), "");
  EXPECT_EXIT(
      {
        CatchStopSignals();
        raise(SIGINT);
        std::_Exit(SignalStopRequest().ExitCode());
      },
      ::testing::ExitedWithCode(130), "");
}

volatile sig_atomic_t wakes = 0;
int wakeContext = 0;

bool Readable(int fd) {
  pollfd polled{fd, POLLIN, 0};
  return poll(&polled, 1, 0) == 1;
}

// A loop that sleeps until something happens is woken by the signal: the request's descriptor
// turns readable, and a wake set is called once, with its context.
TEST(StopSignalsDeathTest, TheFirstSignalWakesWhoWaits) {
  EXPECT_EXIT(
      {
        CatchStopSignals();
        const int descriptor = SignalStopRequest().WakeDescriptor();
        if (descriptor < 0 || Readable(descriptor)) std::_Exit(2);
        SignalStopRequest().SetWake(
            [](void* context) {
              if (context == &wakeContext) wakes = wakes + 1;
            },
            &wakeContext);
        raise(SIGINT);
        SignalStopRequest().Request(1);
        std::_Exit(wakes == 1 && Readable(descriptor) && SignalStopRequest().ExitCode() == 130 ? 0
                                                                                               : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(StopSignalsDeathTest, ASecondSignalTakesItsDefaultAction) {
  EXPECT_EXIT(
      {
        CatchStopSignals();
        raise(SIGHUP);
        raise(SIGHUP);
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGHUP), "");
}

TEST(StopSignalsDeathTest, ASignalIgnoredFromTheStartStaysIgnored) {
  EXPECT_EXIT(
      {
        signal(SIGHUP, SIG_IGN);
        CatchStopSignals();
        raise(SIGHUP);
        std::_Exit(SignalStopRequest().ExitCode());
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace wrenly::platform::posix
