// A joystick held open by resident mode, whose button presses wake the idle wait.
#pragma once

#include <optional>

#include "platform/resident.h"
#include "platform/x11/joystick_device.h"

namespace wrenly::x11 {

class JoystickCapture {
 public:
  JoystickCapture() = default;
  ~JoystickCapture() { Close(); }
  JoystickCapture(const JoystickCapture&) = delete;
  JoystickCapture& operator=(const JoystickCapture&) = delete;

  // Opens joystick 1 or 2 without waiting and takes the state it opens with. False when there
  // is no such device.
  bool Open(int which);
  void Close();
  bool open() const { return fd_ >= 0; }
  // The descriptor to wait on; -1 when closed.
  int fd() const { return fd_; }
  // Reads what has come without waiting; true when a button went down. A device that has gone
  // (or a feed that has ended) is closed, so that no wait spins on it.
  bool ReadPresses();
  // The state as the records read so far tell it.
  std::optional<platform::JoystickState> State();

 private:
  int fd_ = -1;
  JoystickRecords records_;
};

}  // namespace wrenly::x11
