// The Windows rules of message-box flags: buttons, Enter and Escape answers, icon, focus.
#include "platform/qt/box_style.h"

#include <gtest/gtest.h>

#include <vector>

namespace wrenly::qt {
namespace {

constexpr int kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7;

struct StyleCase {
  unsigned flags;
  std::vector<int> buttons;
  int enter;
  int escape;  // 0: Escape and closing do nothing
};

TEST(BoxStyle, ButtonsAndTheAnswersOfEnterAndEscape) {
  const StyleCase cases[] = {
      {0x0, {kOk}, kOk, kOk},
      {0x1, {kOk, kCancel}, kOk, kCancel},
      {0x2, {kAbort, kRetry, kIgnore}, kAbort, 0},
      {0x3, {kYes, kNo, kCancel}, kYes, kCancel},
      {0x4, {kYes, kNo}, kYes, 0},
      {0x5, {kRetry, kCancel}, kRetry, kCancel},
      // MB_DEFBUTTON2 and 3 move Enter; one beyond the box's buttons leaves it on the first.
      {0x103, {kYes, kNo, kCancel}, kNo, kCancel},
      {0x203, {kYes, kNo, kCancel}, kCancel, kCancel},
      {0x302, {kAbort, kRetry, kIgnore}, kAbort, 0},
      {0x204, {kYes, kNo}, kYes, 0},
      // Other flags change no button.
      {0x10000 | 0x40000 | 0x30 | 0x4, {kYes, kNo}, kYes, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flags 0x" << std::hex << c.flags);
    const BoxStyle style = StyleOf(c.flags);
    EXPECT_EQ(std::vector<int>(style.buttons.begin(), style.buttons.end()), c.buttons);
    EXPECT_EQ(style.default_answer, c.enter);
    EXPECT_EQ(style.escape_answer, c.escape);
  }
}

TEST(BoxStyle, IconsAndFocus) {
  struct Case {
    unsigned flags;
    BoxIcon icon;
    bool on_top;
    bool take_focus;
  };
  const Case cases[] = {
      {0x0, BoxIcon::kNone, false, false},         {0x10, BoxIcon::kStop, false, false},
      {0x20, BoxIcon::kQuestion, false, false},    {0x31, BoxIcon::kExclamation, false, false},
      {0x44, BoxIcon::kInformation, false, false}, {0x50, BoxIcon::kNone, false, false},
      {0x10000, BoxIcon::kNone, true, true},   // MB_SETFOREGROUND: on top and focused
      {0x40000, BoxIcon::kNone, true, false},  // MB_TOPMOST: on top only
      {0x10010, BoxIcon::kStop, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flags 0x" << std::hex << c.flags);
    const BoxStyle style = StyleOf(c.flags);
    EXPECT_EQ(style.icon, c.icon);
    EXPECT_EQ(style.on_top, c.on_top);
    EXPECT_EQ(style.take_focus, c.take_focus);
  }
}

}  // namespace
}  // namespace wrenly::qt
