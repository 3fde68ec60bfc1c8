// Requests to stop on the headless desktop.
#include "platform/headless/headless_session.h"

#include "platform/posix/stop_signals.h"

namespace wrenly::headless {

int HeadlessSession::StopRequested() {
  if (const int code = platform::posix::StopSignalExitCode()) return code;
  if (!stop_) return 0;
  const std::uint64_t now = stop_->moment == KeyMoment::Turn ? turns_ : clock_.Milliseconds();
  return now >= stop_->at ? 128 + stop_->signal : 0;
}

}  // namespace wrenly::headless
