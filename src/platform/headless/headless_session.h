// The headless desktop's session: counts the driver's turns, lets scripted keys happen, and
// passes on requests to stop, the scripted one and the real one of the operating system.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/headless/key_schedule.h"
#include "platform/headless/trace.h"
#include "platform/headless/virtual_clock.h"
#include "platform/session.h"
#include "platform/system.h"

namespace wrenly::headless {

// When a scripted stop comes: before a driver turn, at a virtual time, or while the n-th message
// box (counted from 1) waits for its answer.
enum class StopMoment { Turn, Millisecond, Box };

class HeadlessResident;

// A stop the desktop script asks for, as if the signal had come at that moment.
struct ScheduledStop {
  int signal = 15;
  StopMoment moment = StopMoment::Turn;
  std::uint64_t at = 0;
};

class HeadlessSession final : public platform::Session {
 public:
  HeadlessSession(Trace& trace, KeySchedule& keys, VirtualClock& clock, HeadlessResident& resident,
                  const platform::StopRequest& request, std::optional<ScheduledStop> stop)
      : trace_(trace),
        keys_(keys),
        clock_(clock),
        resident_(resident),
        request_(request),
        stop_(stop) {}

  // One driver turn: the trace of the line before goes out (the next line may wait on a pipe or
  // a program), then the keys scripted for this turn. Keys scripted for a virtual time need no
  // check here: time moves only in a sleep, which applies them.
  void ProcessMessages() override {
    trace_.Flush();
    keys_.ApplyTurn(++turns_);
  }
  // A message box has come up and waits, with the trace so far written out: a stop scripted for
  // it comes now.
  void BoxWaits() {
    trace_.Flush();
    ++boxes_;
  }
  // The driver's turns so far: one per macro line.
  std::uint64_t turns() const { return turns_; }
  // A request to stop, or what the script's user did to a resident player by now.
  platform::Event PollEvent() override;
  // A real request caught by the process, or the scripted stop once its moment has come.
  int StopRequested() override {
    if (const int exitCode = request_.ExitCode()) return exitCode;
    return stop_ ? ScriptedStop() : 0;
  }

 private:
  int ScriptedStop();

  Trace& trace_;
  KeySchedule& keys_;
  VirtualClock& clock_;
  HeadlessResident& resident_;
  const platform::StopRequest& request_;
  std::optional<ScheduledStop> stop_;
  std::uint64_t turns_ = 0;
  std::uint64_t boxes_ = 0;
};

}  // namespace wrenly::headless
