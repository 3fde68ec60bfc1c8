// What the flags of a message box ask for: its buttons, the answers of Enter and Escape, icon,
// focus.
#pragma once

#include <span>

namespace wrenly::qt {

enum class BoxIcon { kNone, kStop, kQuestion, kExclamation, kInformation };

struct BoxStyle {
  std::span<const int> buttons;  // id:: answers, left to right
  int default_answer;            // the button that has the focus first, which Enter picks
  int escape_answer;             // 0: Escape and the close button do nothing, as on Windows
  BoxIcon icon;
  bool on_top;
  bool take_focus;
};

BoxStyle StyleOf(unsigned flags);

}  // namespace wrenly::qt
