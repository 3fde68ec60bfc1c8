// The headless desktop's session: counts the driver's turns and lets scripted keys happen.
#pragma once

#include <cstdint>

#include "platform/headless/key_schedule.h"
#include "platform/headless/virtual_clock.h"
#include "platform/session.h"

namespace wrenly::headless {

class HeadlessSession : public platform::Session {
 public:
  HeadlessSession(KeySchedule& keys, VirtualClock& clock) : keys_(keys), clock_(clock) {}

  // One driver turn: the keys scripted for this turn, and those due by the virtual time.
  void ProcessMessages() override {
    keys_.ApplyTurn(++turns_);
    keys_.ApplyTime(clock_.elapsed());
  }

 private:
  KeySchedule& keys_;
  VirtualClock& clock_;
  std::uint64_t turns_ = 0;
};

}  // namespace wrenly::headless
