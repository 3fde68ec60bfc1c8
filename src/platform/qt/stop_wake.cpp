// A request to stop as an event of Qt's event loop.
#include "platform/qt/stop_wake.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace wrenly::qt {
namespace {

constexpr int kLookMs = 200;

// In the signal handler: one byte, never read, keeps the pipe readable; a full pipe is readable
// already.
void WriteByte(void* context) {
  const int savedErrno = errno;
  const ssize_t written = write(*static_cast<const int*>(context), "", 1);
  static_cast<void>(written);
  errno = savedErrno;
}

}  // namespace

StopWake::StopWake(const platform::StopRequest& stop, std::function<void()> onRequest)
    : stop_(stop) {
  if (int ends[2]; pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, std::move(onRequest));
    stop_.SetWake(WriteByte, &writeEnd_);
    return;
  }
  QObject::connect(&look_, &QTimer::timeout, std::move(onRequest));
  look_.start(kLookMs);
}

StopWake::~StopWake() {
  if (readEnd_ < 0) return;
  stop_.SetWake(nullptr, nullptr);
  notifier_.reset();
  close(readEnd_);
  close(writeEnd_);
}

}  // namespace wrenly::qt
