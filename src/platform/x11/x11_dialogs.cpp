// Message boxes through the Qt module, with an orderly answer when no box can be shown.
#include "platform/x11/x11_dialogs.h"

#include <string>

#include "platform/dialog_rules/answers.h"
#include "platform/dialog_rules/input_box.h"
#include "platform/dialog_rules/notices.h"

namespace wrenly::x11 {

namespace {

int StopRequestedOf(void* session) {
  return static_cast<platform::Session*>(session)->StopRequested();
}

}  // namespace

// Whatever the box gave, a stop requested meanwhile is why it returned.
int X11Dialogs::AskMessageBox(std::string_view text, std::string_view caption, unsigned flags) {
  if (session_.StopRequested() != 0) return platform::id::kNone;
  display_.Flush();  // what the macro typed before the box arrives before it
  const qt::ModuleTable* qt = qt_.Load();
  if (qt == nullptr) return Unshown(text, caption, flags, qt_.why());
  qt->watchStop(StopRequestedOf, &session_);
  const std::string textZ(text);
  const std::string captionZ(caption);
  const int answer = qt->messageBox(textZ.c_str(), captionZ.c_str(), flags);
  display_.RestoreErrorHandler();
  if (session_.StopRequested() != 0) return platform::id::kNone;
  if (answer == 0) return Unshown(text, caption, flags, qt->lastError());
  return answer;
}

platform::TextAnswer X11Dialogs::AskText(std::string_view caption, std::string_view prompt,
                                         std::string_view initial) {
  using platform::TextAnswerKind;
  if (session_.StopRequested() != 0) return {TextAnswerKind::Stopped, {}};
  display_.Flush();
  const std::string initialZ = dialog_rules::InputBoxLine(initial);
  const qt::ModuleTable* qt = qt_.Load();
  if (qt == nullptr) {
    notices_(dialog_rules::UnshownInputBoxNotice(qt_.why(), caption, prompt, initial));
    return {TextAnswerKind::Ok, initialZ};
  }
  qt->watchStop(StopRequestedOf, &session_);
  const std::string captionZ(caption);
  const std::string promptZ(prompt);
  char line[platform::kInputBoxBytes + 1] = {};
  const int answer =
      qt->inputBox(captionZ.c_str(), promptZ.c_str(), initialZ.c_str(), line, sizeof line);
  display_.RestoreErrorHandler();
  if (session_.StopRequested() != 0) return {TextAnswerKind::Stopped, {}};
  if (answer == 1) return {TextAnswerKind::Ok, line};
  if (answer == 2) return {TextAnswerKind::Cancel, initialZ};
  notices_(dialog_rules::UnshownInputBoxNotice(qt->lastError(), caption, prompt, initial));
  return {TextAnswerKind::Ok, initialZ};
}

void X11Dialogs::Notify(std::string_view text) { notices_(dialog_rules::PlayerNotice(text)); }

int X11Dialogs::Unshown(std::string_view text, std::string_view caption, unsigned flags,
                        const std::string& why) {
  const int answer = dialog_rules::EnterAnswer(flags);
  notices_(dialog_rules::UnshownBoxNotice(why, text, caption, answer));
  return answer;
}

}  // namespace wrenly::x11
