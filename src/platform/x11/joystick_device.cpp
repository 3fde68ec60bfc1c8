// Reading joysticks through /dev/input/js*.
#include "platform/x11/joystick_device.h"

#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace wrenly::x11 {

namespace {

constexpr std::size_t kRecord = sizeof(js_event);
constexpr unsigned kButtons = 12;

std::uint32_t AxisPosition(std::int16_t value) {
  const long clamped = value < -32767 ? -32767 : value;
  return static_cast<std::uint32_t>((clamped + 32767) * 65535 / 65534);
}

}  // namespace

std::string JoystickPath(int which) {
  const char* testFolder = std::getenv("WRENLY_TEST_JOYSTICK_DIR");
  const std::string folder = testFolder != nullptr ? testFolder : "/dev/input";
  return folder + "/js" + std::to_string(which - 1);
}

bool JoystickRecords::Feed(std::string_view bytes) {
  partial_.append(bytes);
  bool pressed = false;
  std::size_t used = 0;
  for (; partial_.size() - used >= kRecord; used += kRecord) {
    Apply(std::string_view(partial_).substr(used, kRecord), pressed);
  }
  partial_.erase(0, used);
  return pressed;
}

void JoystickRecords::Apply(std::string_view record, bool& pressed) {
  js_event event;
  std::memcpy(&event, record.data(), kRecord);
  const bool opening = (event.type & JS_EVENT_INIT) != 0;
  const unsigned type = event.type & ~static_cast<unsigned>(JS_EVENT_INIT);
  if (type == JS_EVENT_AXIS) {
    const std::array<std::uint32_t*, 3> axes{&state_.x, &state_.y, &state_.z};
    if (event.number < axes.size()) *axes[event.number] = AxisPosition(event.value);
    return;
  }
  if (type != JS_EVENT_BUTTON || event.number >= kButtons) return;
  const std::uint32_t bit = 1U << event.number;
  const bool down = event.value != 0;
  if (down && !opening && (state_.buttons & bit) == 0) pressed = true;
  state_.buttons = down ? state_.buttons | bit : state_.buttons & ~bit;
}

std::optional<platform::JoystickState> ReadJoystickNow(int which) {
  const int fd = ::open(JoystickPath(which).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  JoystickRecords records;
  bool told = false;
  std::array<char, 64 * kRecord> buffer;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got <= 0) break;  // all there is for now, the end of a feed, or a device gone
    records.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    told = true;
  }
  ::close(fd);
  if (!told) return std::nullopt;
  return records.State();
}

}  // namespace wrenly::x11
