// A request to stop as an event of Qt's event loop.
#include "platform/qt/stop_wake.h"

namespace wrenly::qt {
namespace {

constexpr int kLookMs = 200;

}  // namespace

StopWake::StopWake(const platform::StopRequest& stop, std::function<void()> onRequest) {
  if (const int descriptor = stop.WakeDescriptor(); descriptor >= 0) {
    notifier_ = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, std::move(onRequest));
    return;
  }
  QObject::connect(&look_, &QTimer::timeout, std::move(onRequest));
  look_.start(kLookMs);
}

}  // namespace wrenly::qt
