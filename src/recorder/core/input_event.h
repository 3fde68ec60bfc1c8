// One change of the user's keyboard or mouse buttons, as a desktop reports it to the recorder.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace wrenly::recorder {

struct InputEvent {
  int code = 0;  // virtual-key code; the mouse buttons are 1 (left), 2 (right) and 4 (middle)
  bool down = true;
  platform::Point at;      // for a button: the pointer's screen position when it was pressed
  std::uint32_t time = 0;  // milliseconds of the desktop's clock, which wraps after 2^32
};

}  // namespace wrenly::recorder
