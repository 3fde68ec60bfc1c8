// Dialogs that close themselves when the player is asked to stop.
#include "platform/qt/stop_watch.h"

#include <QDialog>
#include <QTimer>

namespace wrenly::qt {

namespace {

// Short enough that a stop ends the dialog at once to a person; one wake-up costs microseconds.
constexpr int kStopPollMs = 50;

StopCheck stop_check = nullptr;
void* stop_context = nullptr;

}  // namespace

void WatchStop(StopCheck check, void* context) {
  stop_check = check;
  stop_context = context;
}

bool StopAsked() { return stop_check != nullptr && stop_check(stop_context) != 0; }

void CloseWhenStopped(QDialog& dialog) {
  if (stop_check == nullptr) return;
  auto* timer = new QTimer(&dialog);
  QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog] {
    if (stop_check != nullptr && stop_check(stop_context) != 0) dialog.done(0);
  });
  timer->start(kStopPollMs);
}

}  // namespace wrenly::qt
