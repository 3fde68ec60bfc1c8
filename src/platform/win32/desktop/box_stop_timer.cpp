// A thread timer whose procedure ends the thread's boxes with EndDialog on a request to stop.
#include "platform/win32/desktop/box_stop_timer.h"

#include <windows.h>

#include <cwchar>
#include <iterator>

namespace wrenly::platform::win32 {

namespace {

constexpr UINT kLookMs = 50;
// The window class of every dialog box, message boxes included.
constexpr wchar_t kDialogClass[] = L"#32770";

// A timer procedure gets no context of its own: the session watched by the thread's timer.
thread_local Session* watched = nullptr;

BOOL CALLBACK EndIfDialog(HWND window, LPARAM) {
  wchar_t name[std::size(kDialogClass) + 1] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  if (std::wcscmp(name, kDialogClass) == 0) EndDialog(window, 0);
  return TRUE;
}

void CALLBACK LookForStop(HWND, UINT, UINT_PTR, DWORD) {
  if (watched == nullptr || watched->StopRequested() == 0) return;
  EnumThreadWindows(GetCurrentThreadId(), EndIfDialog, 0);
}

}  // namespace

BoxStopTimer::BoxStopTimer(Session& session) {
  watched = &session;
  timer_ = SetTimer(nullptr, 0, kLookMs, LookForStop);
}

BoxStopTimer::~BoxStopTimer() {
  if (timer_ != 0) KillTimer(nullptr, timer_);
  watched = nullptr;
}

}  // namespace wrenly::platform::win32
