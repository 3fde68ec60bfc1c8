// The scripted request to stop on the headless desktop.
#include "platform/headless/headless_session.h"

#include "platform/headless/headless_resident.h"

namespace wrenly::headless {

platform::Event HeadlessSession::PollEvent() {
  if (const int exitCode = StopRequested()) return {platform::EventKind::Stop, exitCode};
  if (auto event = resident_.TakeDue()) return *event;
  return {};
}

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
