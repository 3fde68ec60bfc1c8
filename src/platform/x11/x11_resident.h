// The X11 desktop's resident services: hotkeys as key grabs on the root window, the tray icon
// through the Qt module, joysticks through the kernel's joystick interface, and the idle wait.
#pragma once

#include <array>

#include "platform/resident.h"
#include "platform/system.h"
#include "platform/x11/joystick_capture.h"
#include "platform/x11/qt_module_loader.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_events.h"
#include "platform/x11/x11_hotkey_grabs.h"
#include "platform/x11/x11_keymap.h"
#include "platform/x11/x11_resident_events.h"

namespace wrenly::x11 {

class X11Resident final : public platform::Resident, private KeyPressWatcher {
 public:
  X11Resident(X11Display& display, const X11Keymap& keymap, EventPump& events, QtModuleLoader& qt,
              platform::Session& session, ResidentEvents& pending,
              const platform::StopRequest& request);
  ~X11Resident() override;
  X11Resident(const X11Resident&) = delete;
  X11Resident& operator=(const X11Resident&) = delete;

  bool Available() override { return true; }
  platform::HotkeyOutcome RegisterHotkey(int id, int modifiers, int vk) override;
  void UnregisterHotkey(int id) override { grabs_.Ungrab(id); }
  bool AddTrayIcon(std::string_view tip) override;
  void SetTrayTip(std::string_view tip) override;
  void RemoveTrayIcon() override;
  std::optional<platform::JoystickState> ReadJoystick(int which) override;
  bool CaptureJoystick(int which) override;
  void ReleaseJoystick(int which) override;
  platform::Event WaitEvent() override;

 private:
  void KeyPressed(const XKeyEvent& event) override;
  static void TrayRightClicked(void* self);
  std::optional<platform::Event> JoystickPress();
  void Block();

  X11Display& display_;
  EventPump& events_;
  QtModuleLoader& qt_;
  platform::Session& session_;
  ResidentEvents& pending_;
  const platform::StopRequest& request_;
  HotkeyGrabs grabs_;
  bool trayIcon_ = false;
  std::array<JoystickCapture, 2> joysticks_;
};

}  // namespace wrenly::x11
