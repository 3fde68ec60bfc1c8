// Message processing on the Windows desktop.
#include "platform/win32/desktop/win32_session.h"

#include <windows.h>

namespace wrenly::platform::win32 {

// Each look at the queue is a call into the system (a round trip to the server under Wine),
// which a tight macro loop would pay before every line; the messages of this thread (timers,
// hotkeys, the tray icon, joystick buttons) can wait a tick.
void Win32Session::ProcessMessages() {
  const std::uint32_t now = GetTickCount();
  if (looked_ && now == lastLook_) return;
  looked_ = true;
  lastLook_ = now;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

Event Win32Session::PollEvent() {
  if (const int exitCode = StopRequested()) return {EventKind::Stop, exitCode};
  if (pending_.empty()) return {};
  const Event event = pending_.front();
  pending_.pop_front();
  return event;
}

}  // namespace wrenly::platform::win32
