// The headless desktop's session: counts the driver's turns, lets scripted keys happen, and
// passes on requests to stop, the scripted one and real signals.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/headless/key_schedule.h"
#include "platform/headless/virtual_clock.h"
#include "platform/posix/stop_signals.h"
#include "platform/session.h"

namespace wrenly::headless {

// A stop the desktop script asks for, as if the signal had come at that turn or virtual time.
struct ScheduledStop {
  int signal = 15;
  KeyMoment moment = KeyMoment::Turn;
  std::uint64_t at = 0;
};

class HeadlessSession : public platform::Session {
 public:
  HeadlessSession(KeySchedule& keys, VirtualClock& clock, std::optional<ScheduledStop> stop)
      : keys_(keys), clock_(clock), stop_(stop) {}

  // One driver turn: the keys scripted for this turn. Keys scripted for a virtual time need no
  // check here: time moves only in a sleep, which applies them.
  void ProcessMessages() override { keys_.ApplyTurn(++turns_); }
  // A real signal caught by the process, or the scripted stop once its moment has come.
  int StopRequested() override {
    if (const int exitCode = platform::posix::StopSignalExitCode()) return exitCode;
    return stop_ ? ScriptedStop() : 0;
  }

 private:
  int ScriptedStop();

  KeySchedule& keys_;
  VirtualClock& clock_;
  std::optional<ScheduledStop> stop_;
  std::uint64_t turns_ = 0;
};

}  // namespace wrenly::headless
