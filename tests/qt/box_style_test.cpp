// The Windows rules of message-box flags: buttons, Enter and Escape answers, icon, focus.
#include "platform/qt/box_style.h"

#include <gtest/gtest.h>

#include <vector>

#include "box_answer_cases.h"

namespace wrenly::qt {
namespace {

TEST(BoxStyle, ButtonsAndTheAnswersOfEnterAndEscape) {
  for (const test::BoxAnswerCase& c : test::BoxAnswerCases()) {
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
