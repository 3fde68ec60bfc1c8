// A desktop without resident services yet: -TSR is refused, READJOYSTICK finds no joystick.
#pragma once

#include "platform/resident.h"

namespace wrenly::platform {

class UnavailableResident : public Resident {
 public:
  bool Available() override { return false; }
  HotkeyOutcome RegisterHotkey(int, int, int) override { return {HotkeyOutcome::Kind::Taken}; }
  void UnregisterHotkey(int) override {}
  bool AddTrayIcon(std::string_view) override { return false; }
  void SetTrayTip(std::string_view) override {}
  void RemoveTrayIcon() override {}
  std::optional<JoystickState> ReadJoystick(int) override { return std::nullopt; }
  bool CaptureJoystick(int) override { return false; }
  void ReleaseJoystick(int) override {}
  Event WaitEvent() override { return {EventKind::Stop, 0}; }
};

}  // namespace wrenly::platform
