// Message boxes through the Qt module, with an orderly answer when no box can be shown.
#include "platform/x11/x11_dialogs.h"

#include <string>

#include "common/text/encoding.h"
#include "platform/headless/answers.h"

namespace wrenly::x11 {

namespace {

// The text as the terminal shows it: UTF-8, a carriage return as a line break.
std::string ForTerminal(std::string_view cp932) {
  const std::string utf8 = text::Cp932ToUtf8(cp932);
  std::string text;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const bool pair = utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n';
    text += utf8[i] == '\r' ? '\n' : utf8[i];
    if (pair) ++i;
  }
  return text;
}

}  // namespace

int X11Dialogs::MessageBox(std::string_view text, std::string_view caption, unsigned flags) {
  display_.Flush();  // what the macro typed before the box arrives before it
  if (!qt_.Load()) return Unshown(text, caption, flags, qt_.why());
  const std::string textZ(text);
  const std::string captionZ(caption);
  const int answer = qt_.MessageBox(textZ.c_str(), captionZ.c_str(), flags);
  display_.RestoreErrorHandler();
  if (answer == 0) return Unshown(text, caption, flags, qt_.LastError());
  return answer;
}

int X11Dialogs::Unshown(std::string_view text, std::string_view caption, unsigned flags,
                        const std::string& why) {
  const int answer = headless::EnterAnswer(flags);
  notices_("wrenly: no message box can be shown (" + why + "); the box\n  [" +
           ForTerminal(caption) + "] " + ForTerminal(text) + "\n  is answered " +
           std::string(headless::AnswerName(answer)) + "\n");
  return answer;
}

}  // namespace wrenly::x11
