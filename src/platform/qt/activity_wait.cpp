// The idle wait: one event loop waits on Qt's connection and the player's descriptors together,
// so neither has to poll the other.
#include "platform/qt/activity_wait.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <memory>
#include <vector>

namespace wrenly::qt {

namespace {

QEventLoop* running = nullptr;

}  // namespace

void WaitForActivity(const int* fds, int count) {
  QEventLoop loop;
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
  for (int i = 0; i < count; ++i) {
    auto notifier = std::make_unique<QSocketNotifier>(fds[i], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    notifiers.push_back(std::move(notifier));
  }
  running = &loop;
  loop.exec();
  running = nullptr;
}

void EndActivityWait() {
  if (running != nullptr) running->quit();
}

}  // namespace wrenly::qt
