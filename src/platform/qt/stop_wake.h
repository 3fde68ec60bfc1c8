// A request to stop as an event of Qt's event loop.
#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/system.h"

namespace wrenly::qt {

// The event loop listens to the request's descriptor, so that a loop with nothing to do sleeps
// rather than looking at the request a few times a second. Without one (no descriptor was left
// at start) it does look, as the only way left to see the request.
class StopWake {
 public:
  // `onRequest` runs from the event loop once the request has come.
  StopWake(const platform::StopRequest& stop, std::function<void()> onRequest);

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer look_;
};

}  // namespace wrenly::qt
