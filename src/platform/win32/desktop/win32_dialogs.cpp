// Message boxes through MessageBoxW, texts converted from code page 932.
#include "platform/win32/desktop/win32_dialogs.h"

#include <windows.h>

#include <string>

#include "platform/dialog_rules/answers.h"
#include "platform/dialog_rules/input_box.h"
#include "platform/win32/desktop/box_stop_timer.h"
#include "platform/win32/desktop/input_box_dialog.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

// A carriage return alone already breaks a line of a box's text, as a line feed does, so the
// texts go to the box as they are. Whatever the box gave, a stop requested meanwhile is why it
// returned.
int Win32Dialogs::AskMessageBox(std::string_view text, std::string_view caption, unsigned flags) {
  if (session_.StopRequested() != 0) return id::kNone;
  int answer = 0;
  DWORD error = 0;
  {
    const BoxStopTimer stopTimer(session_);
    answer = MessageBoxW(nullptr, WideFromSjis(text).c_str(), WideFromSjis(caption).c_str(), flags);
    error = GetLastError();
  }
  if (session_.StopRequested() != 0) return id::kNone;
  if (answer != 0) return answer;
  const int given = dialog_rules::EnterAnswer(flags);
  notices_(dialog_rules::UnshownBoxNotice("MessageBoxW failed with error " + std::to_string(error),
                                          text, caption, given));
  return given;
}

TextAnswer Win32Dialogs::AskText(std::string_view caption, std::string_view prompt,
                                 std::string_view initial) {
  if (session_.StopRequested() != 0) return {TextAnswerKind::Stopped, {}};
  const std::string line = dialog_rules::InputBoxLine(initial);
  std::string entered;
  InputBoxEnd end = InputBoxEnd::NotShown;
  DWORD error = 0;
  {
    const BoxStopTimer stopTimer(session_);
    end = RunInputBox(caption, prompt, line, entered);
    error = GetLastError();
  }
  if (session_.StopRequested() != 0) return {TextAnswerKind::Stopped, {}};
  switch (end) {
    case InputBoxEnd::Ok:
      return {TextAnswerKind::Ok, entered};
    case InputBoxEnd::Cancel:
    case InputBoxEnd::Closed:
      return {TextAnswerKind::Cancel, line};
    case InputBoxEnd::NotShown:
      break;
  }
  notices_(dialog_rules::UnshownInputBoxNotice(
      "DialogBoxIndirectParamW failed with error " + std::to_string(error), caption, prompt,
      initial));
  return {TextAnswerKind::Ok, line};
}

void Win32Dialogs::Notify(std::string_view text) { notices_(dialog_rules::PlayerNotice(text)); }

}  // namespace wrenly::platform::win32
