// What the flags of a message box ask for, by the rules of the Windows call the language names.
#include "platform/qt/box_style.h"

#include <algorithm>

#include "platform/dialog_rules/answers.h"
#include "platform/dialogs.h"

namespace wrenly::qt {

namespace {

namespace mb = platform::mb;
namespace id = platform::id;

constexpr unsigned kIconMask = 0xF0;

// Escape (and closing the box) answers Cancel where the box has it and OK on an OK box; a box
// with neither (Yes/No, Abort/Retry/Ignore) can only be answered with one of its buttons.
int EscapeAnswer(std::span<const int> buttons) {
  if (std::find(buttons.begin(), buttons.end(), id::kCancel) != buttons.end()) return id::kCancel;
  if (buttons.size() == 1 && buttons.front() == id::kOk) return id::kOk;
  return 0;
}

BoxIcon IconOf(unsigned flags) {
  switch (flags & kIconMask) {
    case mb::kIconStop:
      return BoxIcon::kStop;
    case mb::kIconQuestion:
      return BoxIcon::kQuestion;
    case mb::kIconExclamation:
      return BoxIcon::kExclamation;
    case mb::kIconInformation:
      return BoxIcon::kInformation;
    default:
      return BoxIcon::kNone;
  }
}

}  // namespace

BoxStyle StyleOf(unsigned flags) {
  const std::span<const int> buttons = dialog_rules::BoxButtons(flags);
  return {.buttons = buttons,
          .default_answer = dialog_rules::EnterAnswer(flags),
          .escape_answer = EscapeAnswer(buttons),
          .icon = IconOf(flags),
          .on_top = (flags & (mb::kSetForeground | mb::kTopmost)) != 0,
          .take_focus = (flags & mb::kSetForeground) != 0};
}

}  // namespace wrenly::qt
