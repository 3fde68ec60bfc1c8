// Notices on standard error through C stdio: the standard C++ streams would set up every locale
// facet when the program starts, a cost each one-shot run would pay although it seldom has
// anything to say.
#include "platform/dialog_rules/notices.h"

#include <cstdio>

#include "platform/dialog_rules/answers.h"
#include "platform/dialog_rules/box_lines.h"

namespace wrenly::dialog_rules {

Notices NoticesOnStandardError() {
  return [](std::string_view notice) {
    std::fwrite(notice.data(), 1, notice.size(), stderr);
    std::fflush(stderr);
  };
}

std::string PlayerNotice(std::string_view cp932) {
  return "wrenly: " + TerminalLines(cp932) + "\n";
}

std::string UnshownBoxNotice(std::string_view why, std::string_view text, std::string_view caption,
                             int answer) {
  return "wrenly: no message box can be shown (" + std::string(why) + "); the box\n  [" +
         TerminalLines(caption) + "] " + TerminalLines(text) + "\n  is answered " +
         std::string(AnswerName(answer)) + "\n";
}

}  // namespace wrenly::dialog_rules
