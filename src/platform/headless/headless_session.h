// The headless desktop's session: counts the driver's turns and lets scripted keys happen.
#pragma once

#include <cstdint>

#include "platform/headless/key_schedule.h"
#include "platform/session.h"

namespace wrenly::headless {

class HeadlessSession : public platform::Session {
 public:
  explicit HeadlessSession(KeySchedule& keys) : keys_(keys) {}

  // One driver turn: the keys scripted for this turn. Keys scripted for a virtual time need no
  // check here: time moves only in a sleep, which applies them.
  void ProcessMessages() override { keys_.ApplyTurn(++turns_); }

 private:
  KeySchedule& keys_;
  std::uint64_t turns_ = 0;
};

}  // namespace wrenly::headless
