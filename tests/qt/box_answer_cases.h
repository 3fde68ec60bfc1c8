// The message-box flags with the buttons they give and the answers of Enter and Escape, as on
// Windows: the rule that works them out and the box that Qt shows go through the same cases.
#pragma once

#include <vector>

namespace wrenly::qt::test {

constexpr int kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7;

struct BoxAnswerCase {
  unsigned flags;
  std::vector<int> buttons;
  int enter;
  int escape;  // 0: Escape and closing do nothing
};

inline const std::vector<BoxAnswerCase>& BoxAnswerCases() {
  static const std::vector<BoxAnswerCase> cases = {
      {0x0, {kOk}, kOk, kOk},
      {0x1, {kOk, kCancel}, kOk, kCancel},
      {0x2, {kAbort, kRetry, kIgnore}, kAbort, 0},
      {0x3, {kYes, kNo, kCancel}, kYes, kCancel},
      {0x4, {kYes, kNo}, kYes, 0},
      {0x5, {kRetry, kCancel}, kRetry, kCancel},
      // MB_DEFBUTTON2 and 3 move Enter; one beyond the box's buttons leaves it on the first.
      {0x103, {kYes, kNo, kCancel}, kNo, kCancel},
      {0x104, {kYes, kNo}, kNo, 0},
      {0x203, {kYes, kNo, kCancel}, kCancel, kCancel},
      {0x302, {kAbort, kRetry, kIgnore}, kAbort, 0},
      {0x204, {kYes, kNo}, kYes, 0},
      // Other flags change no button.
      {0x10000 | 0x40000 | 0x30 | 0x4, {kYes, kNo}, kYes, 0},
  };
  return cases;
}

}  // namespace wrenly::qt::test
