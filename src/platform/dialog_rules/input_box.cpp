// The input box's line and its notice when it cannot be shown.
#include "platform/dialog_rules/input_box.h"

#include "common/text/sjis.h"
#include "platform/dialog_rules/box_lines.h"
#include "platform/dialogs.h"

namespace wrenly::dialog_rules {

std::string InputBoxLine(std::string_view cp932) {
  return std::string(text::jHeadBytes(cp932, platform::kInputBoxBytes));
}

std::string UnshownInputBoxNotice(std::string_view why, std::string_view caption,
                                  std::string_view prompt, std::string_view initial) {
  return "wrenly: no input box can be shown (" + std::string(why) + "); the box\n  [" +
         TerminalLines(caption) + "] " + TerminalLines(prompt) + "\n  is answered with \"" +
         TerminalLines(InputBoxLine(initial)) + "\"\n";
}

}  // namespace wrenly::dialog_rules
