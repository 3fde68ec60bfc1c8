// The recorder's options: defaults, the window's place from either screen edge, values no window
// can take, and the place written back at the end.
#include "recorder/core/recorder_options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/native_system.h"
#include "temp_folder.h"

namespace wrenly::recorder {
namespace {

using wrenly::test::TempFolder;

constexpr platform::Size kScreen{1024, 768};

class RecorderOptionsTest : public ::testing::Test {
 protected:
  RecorderOptions Read(std::string_view lines) {
    folder_.Write("Scribbet.INI", "[Options]\r\n" + std::string(lines));
    return ReadRecorderOptions(system_->profiles(), Path(), kScreen);
  }
  std::string Path() const { return folder_.Path("Scribbet.INI"); }

  TempFolder folder_;
  std::unique_ptr<platform::System> system_ = platform::MakeNativeSystem();
};

void ExpectWindow(const RecorderOptions& options, platform::Rect expected, const char* what) {
  EXPECT_EQ(options.window.left, expected.left) << what;
  EXPECT_EQ(options.window.top, expected.top) << what;
  EXPECT_EQ(options.window.right, expected.right) << what;
  EXPECT_EQ(options.window.bottom, expected.bottom) << what;
}

TEST_F(RecorderOptionsTest, MissingKeysAndFileKeepTheDefaults) {
  const RecorderOptions options = Read("");
  ExpectWindow(options, {10, 10, 135, 210}, "defaults");
  EXPECT_EQ(options.interval, 10);
  EXPECT_EQ(options.menuFile, "Wrenly.MNU");
  EXPECT_FALSE(options.selfClick);
  EXPECT_EQ(options.backups, 0);
  EXPECT_EQ(options.toolDelay, 1000);
  const RecorderOptions none =
      ReadRecorderOptions(system_->profiles(), folder_.Path("absent.INI"), kScreen);
  ExpectWindow(none, {10, 10, 135, 210}, "no file");
}

TEST_F(RecorderOptionsTest, NegativeEdgesCountFromTheFarSideWithTheNewSize) {
  ExpectWindow(Read("width=200\r\nheight=100\r\ntop=-20\r\nleft=-5\r\n"),
               {1024 - 200 - 5, 768 - 100 - 20, 1024 - 5, 768 - 20}, "from the far edges");
  ExpectWindow(Read("top=0\r\nleft=0\r\n"), {0, 0, 125, 200}, "0 is a plain coordinate");
}

struct ValueCase {
  const char* lines;
  int interval;
  bool selfClick;
  int backups;
  int toolDelay;
};

TEST_F(RecorderOptionsTest, ValuesAreReadClampedOrDefaulted) {
  const ValueCase cases[] = {
      {"Interval=25\r\nselfclick=1\r\nbackup=3\r\ndelay=250\r\n", 25, true, 3, 250},
      {"Interval=0\r\nselfclick=2\r\nbackup=150\r\ndelay=-5\r\n", 1, false, 99, 1000},
      {"Interval=-7\r\nselfclick=-1\r\nbackup=-4\r\ndelay=0\r\n", 1, false, 0, 1000},
      {"Interval=100000\r\nselfclick=yes\r\nbackup=x\r\ndelay=$10\r\n", 1000, false, 0, 16},
  };
  for (const ValueCase& c : cases) {
    const RecorderOptions options = Read(c.lines);
    EXPECT_EQ(options.interval, c.interval) << c.lines;
    EXPECT_EQ(options.selfClick, c.selfClick) << c.lines;
    EXPECT_EQ(options.backups, c.backups) << c.lines;
    EXPECT_EQ(options.toolDelay, c.toolDelay) << c.lines;
  }
}

TEST_F(RecorderOptionsTest, SizesNoWindowCanHaveKeepItOnTheScreen) {
  ExpectWindow(Read("width=-50\r\nheight=0\r\n"), {10, 10, 135, 210}, "negative and zero sizes");
  ExpectWindow(Read("width=1000000000\r\nheight=1000000000\r\n"), {0, 0, 1024, 768},
               "sizes beyond the screen");
}

TEST_F(RecorderOptionsTest, PlacesOffTheScreenAreMovedBackOntoIt) {
  const struct {
    const char* lines;
    platform::Rect window;
  } cases[] = {
      {"top=5000\r\nleft=5000\r\n", {1024 - 125, 768 - 200, 1024, 768}},
      {"top=-2147483648\r\nleft=-5000\r\n", {0, 0, 125, 200}},
      {"width=1000000000\r\ntop=2147483647\r\nleft=2147483647\r\n", {0, 568, 1024, 768}},
      {"top=700\r\nleft=-1\r\n", {1024 - 125 - 1, 768 - 200, 1024 - 1, 768}},
  };
  for (const auto& c : cases) ExpectWindow(Read(c.lines), c.window, c.lines);
}

TEST_F(RecorderOptionsTest, TheMenuFileIsTakenAsWritten) {
  EXPECT_EQ(Read("menufile=other.MNU\r\n").menuFile, "other.MNU");
}

TEST_F(RecorderOptionsTest, WriteBackKeepsEachEdgeCountedFromTheSideItWasCountedFrom) {
  folder_.Write("Scribbet.INI", "[Options]\r\ntop=-20\r\nleft=10\r\nmenufile=a.MNU\r\n");
  ASSERT_TRUE(
      WriteWindowGeometry(system_->profiles(), Path(), {300, 600, 450, 748}, kScreen).written);
  platform::Profiles& profiles = system_->profiles();
  EXPECT_EQ(profiles.Read(Path(), "Options", "top"), "-20");
  EXPECT_EQ(profiles.Read(Path(), "Options", "left"), "300");
  EXPECT_EQ(profiles.Read(Path(), "Options", "width"), "150");
  EXPECT_EQ(profiles.Read(Path(), "Options", "height"), "148");
  EXPECT_EQ(profiles.Read(Path(), "Options", "menufile"), "a.MNU");
  // Moved up so far that the bottom-counted value would be 0 or more: written as it comes, and
  // read next time as a plain top coordinate.
  ASSERT_TRUE(
      WriteWindowGeometry(system_->profiles(), Path(), {300, 700, 450, 800}, kScreen).written);
  EXPECT_EQ(profiles.Read(Path(), "Options", "top"), "32");
  EXPECT_EQ(ReadRecorderOptions(profiles, Path(), kScreen).window.top, 32);
}

}  // namespace
}  // namespace wrenly::recorder
