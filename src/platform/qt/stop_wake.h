// A request to stop as an event of Qt's event loop.
#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/system.h"

namespace wrenly::qt {

// While watched, the request writes to a pipe whose reading end the event loop listens to, so
// that a loop with nothing to do sleeps rather than looking at the request a few times a second.
// Without a pipe (no descriptor left) it does look, as the only way left to see the request.
class StopWake {
 public:
  // `onRequest` runs from the event loop once the request has come.
  StopWake(const platform::StopRequest& stop, std::function<void()> onRequest);
  ~StopWake();
  StopWake(const StopWake&) = delete;
  StopWake& operator=(const StopWake&) = delete;

 private:
  const platform::StopRequest& stop_;
  int readEnd_ = -1;
  int writeEnd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer look_;
};

}  // namespace wrenly::qt
