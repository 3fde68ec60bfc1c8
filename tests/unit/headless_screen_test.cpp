// The simulated screen: what the desktop script paints on it, read a pixel or a copy at a time.
#include "platform/headless/headless_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/image/bitmap_writer.h"
#include "temp_folder.h"
#include "test_desktop.h"

namespace wrenly::headless {
namespace {

using platform::Colour;

TEST(HeadlessScreen, ShowsLaterPaintsOverEarlierOnesAndBlackElsewhere) {
  test::TempFolder folder;
  platform::Image picture;
  picture.width = 2;
  picture.height = 1;
  picture.pixels = {0x112233, 0x445566};
  std::string file;
  image::WriteBitmap(picture, file);
  folder.Write("two.bmp", file);
  std::vector<std::string> lines;
  auto desktop = test::MakeTestDesktop(lines,
                                       "screen 8 4\n"
                                       "fill 0x0000FF 0 0 8 4\n"
                                       "fill 0x00FF00 -2 -2 4 4\n"
                                       "bitmap " +
                                           folder.Path("two.bmp") + " 6 3\n");
  platform::Screen& screen = desktop->screen();
  EXPECT_EQ(screen.Pixel({0, 0}), 0x00FF00u);
  EXPECT_EQ(screen.Pixel({2, 0}), 0x0000FFu);
  EXPECT_EQ(screen.Pixel({7, 3}), 0x445566u);
  EXPECT_EQ(screen.Pixel({8, 0}), platform::kInvalidColour);
  platform::Image copy;
  screen.Capture({0, 0, 2, 2}, copy);
  screen.Capture({5, 2, 10, 5}, copy);  // runs off the screen, into a buffer used before
  EXPECT_EQ(copy.width, 5);
  EXPECT_EQ(copy.height, 3);
  const std::vector<Colour> expected = {
      0x0000FF, 0x0000FF, 0x0000FF, 0, 0,  // y 2
      0x0000FF, 0x112233, 0x445566, 0, 0,  // y 3: the bitmap, cut by the screen's edge
      0,        0,        0,        0, 0,  // y 4: below the screen
  };
  EXPECT_EQ(copy.pixels, expected);
  EXPECT_EQ(lines, (std::vector<std::string>{"capture 0,0 2,2", "capture 5,2 10,5"}));
}

}  // namespace
}  // namespace wrenly::headless
