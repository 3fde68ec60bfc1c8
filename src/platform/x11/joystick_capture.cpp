// Captured joysticks: their descriptors stay open for the idle wait.
#include "platform/x11/joystick_capture.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

namespace wrenly::x11 {

bool JoystickCapture::Open(int which) {
  Close();
  fd_ = ::open(JoystickPath(which).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return false;
  records_ = JoystickRecords();
  ReadPresses();  // the records a device opens with press nothing
  return open();
}

void JoystickCapture::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool JoystickCapture::ReadPresses() {
  bool pressed = false;
  std::array<char, 64 * sizeof(js_event)> buffer;
  while (fd_ >= 0) {
    const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
    if (got > 0) {
      if (records_.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
        pressed = true;
      }
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) break;
    Close();  // the end of a feed, or a device unplugged (ENODEV)
  }
  return pressed;
}

std::optional<platform::JoystickState> JoystickCapture::State() {
  ReadPresses();
  if (!open()) return std::nullopt;
  return records_.State();
}

}  // namespace wrenly::x11
