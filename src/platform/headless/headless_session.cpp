// The scripted request to stop on the headless desktop.
#include "platform/headless/headless_session.h"

namespace wrenly::headless {

int HeadlessSession::ScriptedStop() {
  const std::uint64_t now = stop_->moment == KeyMoment::Turn ? turns_ : clock_.Milliseconds();
  return now >= stop_->at ? 128 + stop_->signal : 0;
}

}  // namespace wrenly::headless
