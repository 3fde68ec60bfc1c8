// The Windows desktop's session between macro lines: the thread's window messages and requests
// to stop.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/session.h"
#include "platform/system.h"

namespace wrenly::platform::win32 {

class Win32Session final : public Session {
 public:
  explicit Win32Session(const StopRequest& request) : request_(request) {}

  // Dispatches the messages waiting for this thread, looking at most once per tick of the
  // system's clock.
  void ProcessMessages() override;
  // A request to stop, or the oldest of what the window procedures of the desktop posted.
  Event PollEvent() override;
  // Keeps an event for the player's next poll; the window procedures call it while messages are
  // dispatched.
  void Post(const Event& event) { pending_.push_back(event); }
  // The operating-system layer's request: a closed console, Ctrl+C, Ctrl+Break.
  int StopRequested() override { return request_.ExitCode(); }

 private:
  const StopRequest& request_;
  std::deque<Event> pending_;
  std::uint32_t lastLook_ = 0;
  bool looked_ = false;
};

}  // namespace wrenly::platform::win32
