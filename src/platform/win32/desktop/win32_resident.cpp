// The resident player's window and what its messages become.
#include "platform/win32/desktop/win32_resident.h"

#include <mmsystem.h>

#include <algorithm>

#include "platform/win32/desktop/winmm_joystick.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

UINT ModifiersOf(int modifiers) {
  UINT flags = 0;
  if ((modifiers & hotkey_mod::kAlt) != 0) flags |= MOD_ALT;
  if ((modifiers & hotkey_mod::kControl) != 0) flags |= MOD_CONTROL;
  if ((modifiers & hotkey_mod::kShift) != 0) flags |= MOD_SHIFT;
  return flags;
}

std::optional<Event> EventOf(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HOTKEY:
      return Event{EventKind::Hotkey, static_cast<int>(wParam)};
    case kTrayMessage:
      // Whichever the shell reports: the button's release, or the context-menu request of the
      // newer icon protocols (and of the keyboard).
      if (LOWORD(lParam) == WM_RBUTTONUP || LOWORD(lParam) == WM_CONTEXTMENU) {
        return Event{EventKind::TrayRightClick, 0};
      }
      return std::nullopt;
    case MM_JOY1BUTTONDOWN:
      return Event{EventKind::JoystickButton, 1};
    case MM_JOY2BUTTONDOWN:
      return Event{EventKind::JoystickButton, 2};
    default:
      return std::nullopt;
  }
}

LRESULT CALLBACK ResidentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* session = reinterpret_cast<Win32Session*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (session != nullptr) {
    if (const std::optional<Event> event = EventOf(message, wParam, lParam)) {
      session->Post(*event);
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The tip's field holds 127 characters and a terminator; the player's tips are far shorter.
void CopyTip(NOTIFYICONDATAW& data, std::string_view tip) {
  const std::wstring wide = WideFromSjis(tip);
  const std::size_t length = std::min(wide.size(), std::size(data.szTip) - 1);
  std::copy_n(wide.begin(), length, data.szTip);
  data.szTip[length] = L'\0';
}

}  // namespace

Win32Resident::~Win32Resident() {
  // The player lets go of everything on its way out; this is for an end that skipped it.
  for (int which = 1; which <= 2; ++which) ReleaseJoystick(which);
  RemoveTrayIcon();
  while (!hotkeys_.empty()) UnregisterHotkey(*hotkeys_.begin());
  if (window_ != nullptr) DestroyWindow(window_);
}

HWND Win32Resident::Window() {
  if (window_ != nullptr) return window_;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ResidentProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kResidentWindowClass;
  RegisterClassW(&windowClass);  // fails harmlessly when registered already
  window_ = CreateWindowExW(0, kResidentWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            instance, &session_);
  return window_;
}

HotkeyOutcome Win32Resident::RegisterHotkey(int id, int modifiers, int vk) {
  const HWND window = Window();
  if (window == nullptr ||
      !RegisterHotKey(window, id, ModifiersOf(modifiers), static_cast<UINT>(vk))) {
    return {HotkeyOutcome::Kind::Taken};
  }
  hotkeys_.insert(id);
  return {};
}

void Win32Resident::UnregisterHotkey(int id) {
  if (hotkeys_.erase(id) != 0) UnregisterHotKey(window_, id);
}

NOTIFYICONDATAW Win32Resident::IconData(UINT flags) const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window_;
  data.uID = kTrayIconId;
  data.uFlags = flags;
  return data;
}

bool Win32Resident::AddTrayIcon(std::string_view tip) {
  if (trayIcon_) RemoveTrayIcon();
  if (Window() == nullptr) return false;
  NOTIFYICONDATAW data = IconData(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
  CopyTip(data, tip);
  trayIcon_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
  return trayIcon_;
}

void Win32Resident::SetTrayTip(std::string_view tip) {
  if (!trayIcon_) return;
  NOTIFYICONDATAW data = IconData(NIF_TIP);
  CopyTip(data, tip);
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void Win32Resident::RemoveTrayIcon() {
  if (!trayIcon_) return;
  NOTIFYICONDATAW data = IconData(0);
  Shell_NotifyIconW(NIM_DELETE, &data);
  trayIcon_ = false;
}

std::optional<JoystickState> Win32Resident::ReadJoystick(int which) {
  return ReadWinmmJoystick(which);
}

bool Win32Resident::CaptureJoystick(int which) {
  if (which != 1 && which != 2) return false;
  const HWND window = Window();
  bool& captured = captured_[static_cast<std::size_t>(which - 1)];
  if (!captured && window != nullptr) captured = CaptureWinmmJoystick(window, which);
  return captured;
}

void Win32Resident::ReleaseJoystick(int which) {
  if (which != 1 && which != 2) return;
  bool& captured = captured_[static_cast<std::size_t>(which - 1)];
  if (captured) ReleaseWinmmJoystick(which);
  captured = false;
}

void Win32Resident::DispatchWaiting() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// MWMO_INPUTAVAILABLE wakes also for messages that came before the wait began, so none that
// arrived between the dispatch and the wait is left lying until the next one. A wait the system
// refuses could only spin: the player ends, in order, with exit code 1.
Event Win32Resident::WaitEvent() {
  const DWORD handles = stopEvent_ != nullptr ? 1 : 0;
  for (;;) {
    DispatchWaiting();
    const Event event = session_.PollEvent();
    if (event.kind != EventKind::None) return event;
    const DWORD woke = MsgWaitForMultipleObjectsEx(handles, &stopEvent_, INFINITE, QS_ALLINPUT,
                                                   MWMO_INPUTAVAILABLE);
    if (woke == WAIT_FAILED) return {EventKind::Stop, 1};
  }
}

}  // namespace wrenly::platform::win32
