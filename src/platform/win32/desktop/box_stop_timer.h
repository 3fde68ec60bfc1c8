// Ends the message box of this thread once a request to stop comes, while the box waits.
#pragma once

#include <cstdint>

#include "platform/session.h"

namespace wrenly::platform::win32 {

// While it lives, a timer of the calling thread asks `session` a few times a second whether a
// stop has been requested and, once one has, ends this thread's dialog boxes. The box's own
// message loop runs the timer, so it needs no other thread. One at a time per thread.
class BoxStopTimer {
 public:
  explicit BoxStopTimer(Session& session);
  ~BoxStopTimer();
  BoxStopTimer(const BoxStopTimer&) = delete;
  BoxStopTimer& operator=(const BoxStopTimer&) = delete;

 private:
  std::uintptr_t timer_;
};

}  // namespace wrenly::platform::win32
