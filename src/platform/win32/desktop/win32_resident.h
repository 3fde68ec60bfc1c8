// Resident mode on Windows: global hotkeys (RegisterHotKey), the tray icon (Shell_NotifyIconW)
// and the winmm joysticks, all delivered to a message-only window of the player's own, which is
// never shown and has no taskbar button.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <array>
#include <set>

#include "platform/resident.h"
#include "platform/win32/desktop/win32_session.h"

namespace wrenly::platform::win32 {

// The window's class, which tests find it by.
inline constexpr wchar_t kResidentWindowClass[] = L"WrenlyResident";
// The message the tray icon's clicks come with; lParam is the mouse message.
inline constexpr UINT kTrayMessage = WM_APP + 1;
// The id of the window's one tray icon, by which the shell knows it.
inline constexpr UINT kTrayIconId = 1;

class Win32Resident final : public Resident {
 public:
  // Events go to `session`, whose poll also hands them out while a macro runs. `stopEvent` is an
  // event set with every request to stop, which ends the idle wait at once.
  Win32Resident(Win32Session& session, HANDLE stopEvent)
      : session_(session), stopEvent_(stopEvent) {}
  ~Win32Resident() override;
  Win32Resident(const Win32Resident&) = delete;
  Win32Resident& operator=(const Win32Resident&) = delete;

  bool Available() override { return true; }
  // A refusal is a combination that another program or the system holds.
  HotkeyOutcome RegisterHotkey(int id, int modifiers, int vk) override;
  void UnregisterHotkey(int id) override;
  bool AddTrayIcon(std::string_view tip) override;
  void SetTrayTip(std::string_view tip) override;
  void RemoveTrayIcon() override;
  std::optional<JoystickState> ReadJoystick(int which) override;
  bool CaptureJoystick(int which) override;
  void ReleaseJoystick(int which) override;
  // Dispatches this thread's messages and blocks in MsgWaitForMultipleObjectsEx, on the queue and
  // the stop event, until one of them brings an event.
  Event WaitEvent() override;

 private:
  // The window, made at the first use; nullptr when the system refused it.
  HWND Window();
  NOTIFYICONDATAW IconData(UINT flags) const;
  void DispatchWaiting();

  Win32Session& session_;
  HANDLE stopEvent_;
  HWND window_ = nullptr;
  std::set<int> hotkeys_;
  bool trayIcon_ = false;
  std::array<bool, 2> captured_{};
};

}  // namespace wrenly::platform::win32
