// The scripted request to stop on the headless desktop.
#include "platform/headless/headless_session.h"

namespace wrenly::headless {

int HeadlessSession::ScriptedStop() {
  std::uint64_t now = 0;
  switch (stop_->moment) {
    case StopMoment::Turn:
      now = turns_;
      break;
    case StopMoment::Millisecond:
      now = clock_.Milliseconds();
      break;
    case StopMoment::Box:
      now = boxes_;
      break;
  }
  return now >= stop_->at ? 128 + stop_->signal : 0;
}

}  // namespace wrenly::headless
