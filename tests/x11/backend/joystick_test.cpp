// The kernel joystick interface's records, read from the FIFOs that stand in for the devices.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/x11/joystick_device.h"

namespace wrenly::x11 {
namespace {

std::string Record(std::uint8_t type, std::uint8_t number, std::int16_t value) {
  js_event event{};
  event.type = type;
  event.number = number;
  event.value = value;
  return std::string(reinterpret_cast<const char*>(&event), sizeof event);
}

TEST(JoystickRecords, AxesAreMappedAndOnlyNewButtonsPress) {
  JoystickRecords records;
  const std::string opening = Record(JS_EVENT_AXIS | JS_EVENT_INIT, 0, -32767) +
                              Record(JS_EVENT_AXIS | JS_EVENT_INIT, 1, 32767) +
                              Record(JS_EVENT_AXIS | JS_EVENT_INIT, 2, 0) +
                              Record(JS_EVENT_BUTTON | JS_EVENT_INIT, 0, 1);
  EXPECT_FALSE(records.Feed(opening));  // the state a device opens with presses nothing
  EXPECT_EQ(records.State().x, 0U);
  EXPECT_EQ(records.State().y, 65535U);
  EXPECT_EQ(records.State().z, 32767U);
  EXPECT_EQ(records.State().buttons, 1U);
  EXPECT_TRUE(records.Feed(Record(JS_EVENT_BUTTON, 9, 1)));
  EXPECT_EQ(records.State().buttons, 513U);
  EXPECT_FALSE(records.Feed(Record(JS_EVENT_BUTTON, 12, 1)));  // past the twelfth: not used
  EXPECT_FALSE(records.Feed(Record(JS_EVENT_BUTTON, 0, 0)));
  EXPECT_EQ(records.State().buttons, 512U);
  JoystickRecords low;
  low.Feed(Record(JS_EVENT_AXIS, 0, -32768));  // the one value below the range
  EXPECT_EQ(low.State().x, 0U);
}

TEST(JoystickRecords, ARecordCutShortWaitsForItsRest) {
  JoystickRecords records;
  const std::string press = Record(JS_EVENT_BUTTON, 2, 1);
  EXPECT_FALSE(records.Feed(press.substr(0, 5)));
  EXPECT_EQ(records.State().buttons, 0U);
  EXPECT_TRUE(records.Feed(press.substr(5)));
  EXPECT_EQ(records.State().buttons, 4U);
}

// A FIFO named by the test's variable stands in for /dev/input/js1; a feed that ends in the middle
// of a record gives the state of the whole records.
TEST(JoystickDevice, ReadsTheStateAFeedTellsAndNothingWithoutADevice) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("wrenly-js-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ::setenv("WRENLY_TEST_JOYSTICK_DIR", folder.c_str(), 1);
  EXPECT_FALSE(ReadJoystickNow(2).has_value());
  const std::string fifo = JoystickPath(2);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(ReadJoystickNow(2).has_value());  // nobody feeds it: no joystick
  const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  const std::string feed = Record(JS_EVENT_AXIS | JS_EVENT_INIT, 0, 32767) +
                           Record(JS_EVENT_BUTTON | JS_EVENT_INIT, 3, 1);
  const std::string cut = feed + Record(JS_EVENT_BUTTON, 4, 1).substr(0, 3);
  ASSERT_EQ(::write(writer, cut.data(), cut.size()), static_cast<ssize_t>(cut.size()));
  const auto state = ReadJoystickNow(2);
  ::close(writer);
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(state->x, 65535U);
  EXPECT_EQ(state->buttons, 8U);
  std::filesystem::remove_all(folder);
  ::unsetenv("WRENLY_TEST_JOYSTICK_DIR");
}

}  // namespace
}  // namespace wrenly::x11
