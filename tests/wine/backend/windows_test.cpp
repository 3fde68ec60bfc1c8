// Windows and the screen against real Wine windows, under a window manager.

#include <gtest/gtest.h>

#include "common/text/encoding.h"
#include "wine_test_support.h"

namespace wrenly::platform::win32::test {
namespace {

using text::Sjis;

class Win32WindowsTest : public ::testing::Test {
 protected:
  TopWindows& windows() { return desktop.desktop->windows(); }
  Screen& screen() { return desktop.desktop->screen(); }

  TestDesktop desktop;
};

TEST_F(Win32WindowsTest, TitlesAreReadInCodePage932AndFoundExactly) {
  Receiver receiver("受信テスト ①", {100, 100, 400, 300});
  ASSERT_NE(receiver.window(), nullptr);
  const std::string title = Sjis("受信テスト ①");
  EXPECT_EQ(windows().Title(receiver.id()), title);
  EXPECT_EQ(windows().FindByTitle(title), receiver.id());
  EXPECT_EQ(windows().FindByTitle(Sjis("受信")), kNoWindow);
  EXPECT_EQ(windows().Title(windows().Foreground()), title);
}

TEST_F(Win32WindowsTest, AVanishedWindowHasNoTitleNoRectangleAndCannotBeActivated) {
  Receiver receiver("soon gone", {100, 100, 400, 300});
  ASSERT_NE(receiver.window(), nullptr);
  receiver.Close();
  EXPECT_EQ(windows().Title(receiver.id()), "");
  EXPECT_FALSE(windows().WindowRect(receiver.id()));
  EXPECT_FALSE(windows().Activate(receiver.id()));
  EXPECT_EQ(windows().FindByTitle("soon gone"), kNoWindow);
}

TEST_F(Win32WindowsTest, RectangleIsTheOuterOne) {
  Receiver receiver("framed", {120, 140, 420, 340});
  ASSERT_NE(receiver.window(), nullptr);
  const auto rect = windows().WindowRect(receiver.id());
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->left, receiver.rect().left);
  EXPECT_EQ(rect->top, receiver.rect().top);
  EXPECT_EQ(rect->right, receiver.rect().right);
  EXPECT_EQ(rect->bottom, receiver.rect().bottom);
  EXPECT_EQ(rect->right - rect->left, 300);
  EXPECT_EQ(rect->bottom - rect->top, 200);
}

// The window in the background comes to the front: the foreground, and the window under a point
// that both cover.
TEST_F(Win32WindowsTest, ActivationMovesTheForegroundBetweenWindows) {
  Receiver first("first", {100, 100, 400, 300});
  Receiver second("second", {200, 150, 500, 350});
  ASSERT_NE(first.window(), nullptr);
  ASSERT_NE(second.window(), nullptr);
  for (const Receiver* w : {&first, &second, &first}) {
    EXPECT_TRUE(windows().Activate(w->id()));
    // The window manager has the last word: the foreground may pass through none on the way.
    EXPECT_TRUE(Eventually([&] { return windows().Foreground() == w->id(); }));
    const auto under = [&] { return windows().WindowAt({300, 250}); };
    EXPECT_TRUE(Eventually([&] { return under() == w->id(); }))
        << "under the point " << under() << ", foreground " << windows().Foreground();
  }
}

TEST_F(Win32WindowsTest, AMinimisedWindowIsRestoredByActivation) {
  Receiver other("other", {300, 300, 500, 500});
  Receiver receiver("minimised", {100, 100, 400, 300});
  ASSERT_NE(receiver.window(), nullptr);
  ShowWindow(receiver.window(), SW_MINIMIZE);
  ASSERT_TRUE(Eventually([&] { return IsIconic(receiver.window()) != 0; }));
  EXPECT_TRUE(windows().Activate(receiver.id()));
  EXPECT_FALSE(IsIconic(receiver.window()));
  EXPECT_TRUE(Eventually([&] { return windows().Foreground() == receiver.id(); }));
}

TEST_F(Win32WindowsTest, TheWindowUnderAPoint) {
  Receiver receiver("under", {300, 300, 500, 500});
  ASSERT_NE(receiver.window(), nullptr);
  EXPECT_TRUE(Eventually([&] { return windows().WindowAt({400, 450}) == receiver.id(); }));
  EXPECT_EQ(windows().WindowAt({1000, 10}), kNoWindow);
  EXPECT_EQ(windows().WindowAt({-50, 5000}), kNoWindow);
}

TEST_F(Win32WindowsTest, ScreenSizeAndPixelsInTheLanguagesColourOrder) {
  EXPECT_EQ(screen().ScreenSize().width, 1024);
  EXPECT_EQ(screen().ScreenSize().height, 768);
  Receiver red("red", {100, 100, 200, 200}, 0x0000FF);
  Receiver green("green", {300, 100, 400, 200}, 0x00FF00);
  Receiver blue("blue", {500, 100, 600, 200}, 0xFF0000);
  const auto inside = [](const Receiver& w) {
    return Point{(w.rect().left + w.rect().right) / 2, w.rect().bottom - 20};
  };
  EXPECT_TRUE(Eventually([&] { return screen().Pixel(inside(red)) == 0x0000FF; }));
  EXPECT_TRUE(Eventually([&] { return screen().Pixel(inside(green)) == 0x00FF00; }));
  EXPECT_TRUE(Eventually([&] { return screen().Pixel(inside(blue)) == 0xFF0000; }));
  EXPECT_EQ(screen().Pixel({-1, 0}), kInvalidColour);
  EXPECT_EQ(screen().Pixel({1024, 0}), kInvalidColour);
  EXPECT_EQ(screen().Pixel({0, 768}), kInvalidColour);
}

// A copy that reaches past the screen's corner: what lies on the screen is the screen's, the rest
// black, each pixel where the rectangle puts it.
TEST_F(Win32WindowsTest, CaptureCopiesTheScreenAndBlackensWhatLiesOffIt) {
  Receiver red("red corner", {900, 600, 1000, 700}, 0x0000FF);
  const Point inside{(red.rect().left + red.rect().right) / 2, red.rect().bottom - 20};
  ASSERT_TRUE(Eventually([&] { return screen().Pixel(inside) == 0x0000FF; }));
  const Rect rect{inside.x - 2, inside.y - 1, 1024 + 5, 768 + 4};
  Image image;
  for (int copy = 0; copy < 2; ++copy) {  // the second copy reuses the first one's buffer
    screen().Capture(rect, image);
    ASSERT_EQ(image.width, rect.right - rect.left);
    ASSERT_EQ(image.height, rect.bottom - rect.top);
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height));
    EXPECT_EQ(image.At(2, 1), 0x0000FFu);
    EXPECT_EQ(image.At(image.width - 1, image.height - 1), 0u);
    EXPECT_EQ(image.At(1024 - rect.left, 1), 0u);
  }
  // What an earlier copy left in the buffer never shows.
  screen().Capture({-20, -20, -10, -10}, image);
  EXPECT_EQ(image.pixels, std::vector<Colour>(100, 0));
  screen().Capture({10, 10, 10, 20}, image);
  EXPECT_TRUE(image.pixels.empty());
  screen().Capture({10, 20, 5, 30}, image);
  EXPECT_TRUE(image.pixels.empty());
}

}  // namespace
}  // namespace wrenly::platform::win32::test
