// The kernel's joystick interface: joysticks 1 and 2 are /dev/input/js0 and js1, read as
// struct js_event records.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/resident.h"

namespace wrenly::x11 {

// The device of joystick 1 or 2. A test names a folder of its own in WRENLY_TEST_JOYSTICK_DIR,
// whose js0 and js1 it feeds (FIFOs): no joystick can exist on a test machine.
std::string JoystickPath(int which);

// Folds js_event records into a joystick's state: axes 0, 1 and 2 (X, Y, Z) from -32767..32767
// onto 0..65535, buttons 1 to 12 into the mask. A record cut short waits for its rest.
class JoystickRecords {
 public:
  // True when a button went down in these bytes; the records that open a device, which tell
  // the state it already has, press nothing.
  bool Feed(std::string_view bytes);
  const platform::JoystickState& State() const { return state_; }

 private:
  void Apply(std::string_view record, bool& pressed);

  std::string partial_;
  platform::JoystickState state_;
};

// Joystick 1 or 2 as it is now: the device opened without waiting, the records it has read,
// closed again. Nothing when there is no such device or it tells nothing.
std::optional<platform::JoystickState> ReadJoystickNow(int which);

}  // namespace wrenly::x11
