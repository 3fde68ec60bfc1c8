// The headless desktop's scripted windows and its screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "platform/headless/headless_desktop.h"
#include "test_desktop.h"

namespace wrenly::headless {
namespace {

using platform::kNoWindow;
using text::Sjis;

class HeadlessWindowsTest : public ::testing::Test {
 protected:
  platform::Desktop& Start(std::string_view script) {
    desktop = test::MakeTestDesktop(lines, script);
    return *desktop;
  }

  std::vector<std::string> lines;
  std::unique_ptr<HeadlessDesktop> desktop;
};

constexpr std::string_view kTwoWindows =
    "window メモ帳 - 無題  10 20 300 200\n"
    "window Calc 100 100 50 50\n";

TEST_F(HeadlessWindowsTest, TitlesKeepTheirBlanksAndBecomeCodePage932) {
  platform::TopWindows& windows = Start(kTwoWindows).windows();
  const platform::WindowId front = windows.Foreground();
  EXPECT_EQ(windows.Title(front), Sjis("メモ帳 - 無題"));
  EXPECT_EQ(windows.FindByTitle(Sjis("メモ帳 - 無題")), front);
  EXPECT_EQ(windows.FindByTitle(Sjis("メモ帳")), kNoWindow);
  EXPECT_EQ(windows.FindByTitle("calc"), kNoWindow);  // titles match exactly
  EXPECT_EQ(windows.Title(kNoWindow), "");
}

TEST_F(HeadlessWindowsTest, RectanglesAndTheWindowUnderAPointFollowTheFrontToBackOrder) {
  platform::TopWindows& windows = Start(kTwoWindows).windows();
  const platform::WindowId memo = windows.FindByTitle(Sjis("メモ帳 - 無題"));
  const platform::WindowId calc = windows.FindByTitle("Calc");
  const auto rect = windows.WindowRect(memo);
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->left, 10);
  EXPECT_EQ(rect->top, 20);
  EXPECT_EQ(rect->right, 310);
  EXPECT_EQ(rect->bottom, 220);
  EXPECT_EQ(windows.WindowAt({120, 120}), memo);  // both cover it; the front one shows
  EXPECT_EQ(windows.WindowAt({309, 219}), memo);
  EXPECT_EQ(windows.WindowAt({310, 219}), kNoWindow);

  EXPECT_TRUE(windows.Activate(calc));
  EXPECT_EQ(windows.Foreground(), calc);
  EXPECT_EQ(windows.WindowAt({120, 120}), calc);
  EXPECT_EQ(lines, std::vector<std::string>{"activate \"Calc\""});
  EXPECT_FALSE(windows.Activate(kNoWindow));
  EXPECT_FALSE(windows.WindowRect(99));
}

TEST_F(HeadlessWindowsTest, WithoutWindowsThereIsNoForegroundWindow) {
  platform::TopWindows& windows = Start("").windows();
  EXPECT_EQ(windows.Foreground(), kNoWindow);
  EXPECT_EQ(windows.WindowAt({0, 0}), kNoWindow);
}

TEST_F(HeadlessWindowsTest, ScreenIsBlackInsideAndInvalidOutside) {
  platform::Screen& screen = Start("screen 800 600\n").screen();
  EXPECT_EQ(screen.ScreenSize().width, 800);
  EXPECT_EQ(screen.ScreenSize().height, 600);
  EXPECT_EQ(screen.Pixel({0, 0}), 0u);
  EXPECT_EQ(screen.Pixel({799, 599}), 0u);
  EXPECT_EQ(screen.Pixel({800, 0}), platform::kInvalidColour);
  EXPECT_EQ(screen.Pixel({-1, 5}), platform::kInvalidColour);
  platform::Image image;
  screen.Capture({790, 590, 810, 600}, image);
  EXPECT_EQ(image.width, 20);
  EXPECT_EQ(image.height, 10);
  EXPECT_EQ(image.pixels, std::vector<platform::Colour>(200, 0));
  screen.Capture({5, 5, 4, 9}, image);
  EXPECT_TRUE(image.pixels.empty());
}

}  // namespace
}  // namespace wrenly::headless
