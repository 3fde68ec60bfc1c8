// Windows and the screen against real windows, under a window manager and on the bare server.

#include <gtest/gtest.h>

#include "common/text/encoding.h"
#include "x11_test_client.h"

namespace wrenly::x11::test {
namespace {

using platform::kNoWindow;
using text::Sjis;

class X11WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    desktop = OpenDesktop(why);
    ASSERT_NE(desktop, nullptr) << why;
  }
  platform::TopWindows& windows() { return desktop->windows(); }

  std::unique_ptr<platform::Desktop> desktop;
};

TEST_F(X11WindowsTest, TitlesAreReadInCodePage932AndFoundExactly) {
  TestWindow window("受信 — テスト ①", 100, 100, 200, 100);
  ASSERT_TRUE(window.Show());
  const std::string title = Sjis("受信 — テスト ①");
  EXPECT_EQ(windows().Title(window.id()), title);
  EXPECT_EQ(windows().FindByTitle(title), window.id());
  EXPECT_EQ(windows().FindByTitle(Sjis("受信")), kNoWindow);
}

TEST_F(X11WindowsTest, AVanishedWindowHasNoTitleNoRectangleAndCannotBeActivated) {
  TestWindow window("soon gone", 100, 100, 200, 100);
  ASSERT_TRUE(window.Show());
  const platform::WindowId id = window.id();
  window.Destroy();
  EXPECT_EQ(windows().Title(id), "");
  EXPECT_FALSE(windows().WindowRect(id));
  EXPECT_FALSE(windows().Activate(id));
  EXPECT_EQ(windows().FindByTitle("soon gone"), kNoWindow);
}

TEST_F(X11WindowsTest, RectangleIsTheOuterOneWithTheFrame) {
  TestWindow window("framed", 120, 140, 300, 200);
  ASSERT_TRUE(window.Show());
  const auto rect = windows().WindowRect(window.id());
  ASSERT_TRUE(rect);
  const platform::Rect frame = window.Frame();
  EXPECT_EQ(rect->left, frame.left);
  EXPECT_EQ(rect->top, frame.top);
  EXPECT_EQ(rect->right, frame.right);
  EXPECT_EQ(rect->bottom, frame.bottom);
  if (UnderWindowManager()) {
    EXPECT_GT(rect->bottom - rect->top, 200) << "the title bar counts";
  } else {
    EXPECT_EQ(rect->left, 120);
    EXPECT_EQ(rect->top, 140);
    EXPECT_EQ(rect->right - rect->left, 300);
    EXPECT_EQ(rect->bottom - rect->top, 200);
  }
}

TEST_F(X11WindowsTest, ActivationMovesTheForegroundBetweenWindows) {
  TestWindow first("first", 100, 100, 300, 200);
  TestWindow second("second", 200, 150, 300, 200);
  ASSERT_TRUE(first.Show());
  ASSERT_TRUE(second.Show());
  for (const TestWindow* w : {&first, &second, &first}) {
    EXPECT_TRUE(windows().Activate(w->id()));
    EXPECT_EQ(windows().Foreground(), w->id());
    EXPECT_EQ(windows().Title(windows().Foreground()), w == &first ? "first" : "second");
    // In front: the window under a point both cover.
    EXPECT_EQ(windows().WindowAt({250, 200}), w->id());
  }
}

TEST_F(X11WindowsTest, AnIconifiedWindowIsRestoredByActivation) {
  if (!UnderWindowManager()) GTEST_SKIP() << "only a window manager iconifies";
  TestWindow window("iconified", 100, 100, 300, 200);
  ASSERT_TRUE(window.Show());
  ASSERT_TRUE(window.Iconify());
  EXPECT_TRUE(windows().Activate(window.id()));
  EXPECT_EQ(windows().Foreground(), window.id());
}

TEST_F(X11WindowsTest, AWindowNeverShownCannotBeActivated) {
  TestWindow window("withdrawn", 100, 100, 300, 200);
  EXPECT_FALSE(windows().Activate(window.id()));
}

TEST_F(X11WindowsTest, TheWindowUnderAPoint) {
  TestWindow window("under", 300, 300, 200, 200);
  ASSERT_TRUE(window.Show());
  const auto rect = windows().WindowRect(window.id());
  ASSERT_TRUE(rect);
  EXPECT_EQ(windows().WindowAt({rect->left + 100, rect->bottom - 10}), window.id());
  EXPECT_EQ(windows().WindowAt({1020, 5}), kNoWindow);
  EXPECT_EQ(windows().WindowAt({-50, 5000}), kNoWindow);
}

TEST_F(X11WindowsTest, ScreenSizeAndPixelsInTheLanguagesColourOrder) {
  platform::Screen& screen = desktop->screen();
  EXPECT_EQ(screen.ScreenSize().width, 1024);
  EXPECT_EQ(screen.ScreenSize().height, 768);
  TestWindow red("red", 100, 100, 100, 100, 0xFF0000);
  TestWindow green("green", 300, 100, 100, 100, 0x00FF00);
  TestWindow blue("blue", 500, 100, 100, 100, 0x0000FF);
  for (TestWindow* w : {&red, &green, &blue}) ASSERT_TRUE(w->Show());
  const auto centre = [&](const TestWindow& w) {
    const auto r = windows().WindowRect(w.id());
    return platform::Point{(r->left + r->right) / 2, r->bottom - 20};
  };
  EXPECT_TRUE(Eventually([&] { return screen.Pixel(centre(red)) == 0x0000FF; }));
  EXPECT_EQ(screen.Pixel(centre(green)), 0x00FF00u);
  EXPECT_EQ(screen.Pixel(centre(blue)), 0xFF0000u);
  EXPECT_EQ(screen.Pixel({-1, 0}), platform::kInvalidColour);
  EXPECT_EQ(screen.Pixel({1024, 0}), platform::kInvalidColour);
  EXPECT_EQ(screen.Pixel({0, 768}), platform::kInvalidColour);
}

// A copy that reaches past the screen's corner: what lies on the screen is the screen's, the rest
// black, each pixel where the rectangle puts it.
TEST_F(X11WindowsTest, CaptureCopiesTheScreenAndBlackensWhatLiesOffIt) {
  platform::Screen& screen = desktop->screen();
  TestWindow red("red corner", 900, 650, 100, 100, 0xFF0000);
  ASSERT_TRUE(red.Show());
  const auto r = windows().WindowRect(red.id());
  ASSERT_TRUE(r);
  const platform::Point inside{(r->left + r->right) / 2, r->bottom - 20};
  ASSERT_TRUE(Eventually([&] { return screen.Pixel(inside) == 0x0000FF; }));
  const platform::Rect rect{inside.x - 2, inside.y - 1, 1024 + 5, 768 + 4};
  platform::Image image;
  screen.Capture(rect, image);
  ASSERT_EQ(image.width, rect.right - rect.left);
  ASSERT_EQ(image.height, rect.bottom - rect.top);
  ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width * image.height));
  EXPECT_EQ(image.At(2, 1), 0x0000FFu);
  EXPECT_EQ(image.At(image.width - 1, image.height - 1), 0u);
  EXPECT_EQ(image.At(1024 - rect.left, 1), 0u);
  EXPECT_EQ(image.At(image.width, 0), platform::kInvalidColour);
  // The same picture again: what an earlier copy left in its buffer never shows.
  screen.Capture({inside.x - 5, inside.y - 5, inside.x + 5, inside.y + 5}, image);
  EXPECT_EQ(image.At(0, 0), 0x0000FFu);
  screen.Capture({-20, -20, -10, -10}, image);
  EXPECT_EQ(image.pixels, std::vector<platform::Colour>(100, 0));
  screen.Capture({10, 10, 10, 20}, image);
  EXPECT_TRUE(image.pixels.empty());
}

TEST_F(X11WindowsTest, ForegroundWithoutAnyWindowIsNone) {
  if (UnderWindowManager()) GTEST_SKIP() << "the window manager decides what has the focus";
  OtherClient().FocusNothing();
  EXPECT_EQ(windows().Foreground(), kNoWindow);
}

}  // namespace
}  // namespace wrenly::x11::test
