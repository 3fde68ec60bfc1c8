// The X11 desktop's resident services so far: READJOYSTICK reads the kernel's joysticks; the
// hotkeys, the tray icon and the joystick buttons of resident mode are still to come.
#pragma once

#include "platform/unavailable_resident.h"
#include "platform/x11/joystick_device.h"

namespace wrenly::x11 {

class X11Resident final : public platform::UnavailableResident {
 public:
  std::optional<platform::JoystickState> ReadJoystick(int which) override {
    if (which != 1 && which != 2) return std::nullopt;
    return ReadJoystickNow(which);
  }
};

}  // namespace wrenly::x11
