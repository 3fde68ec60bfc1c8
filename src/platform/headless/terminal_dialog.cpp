// Message boxes on a terminal: the box drawn as lines of UTF-8 text, the answer read as a word.
#include "platform/headless/terminal_dialog.h"

#include <unistd.h>

#include <string>

#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "platform/dialogs.h"
#include "platform/headless/answers.h"

namespace wrenly::headless {

namespace {

std::string ButtonLabel(int answer) {
  if (answer == platform::id::kOk) return "OK";
  std::string label(AnswerName(answer));
  label[0] = static_cast<char>(label[0] - 'a' + 'A');
  return label;
}

// The box text as terminal lines: a carriage return (with or without a line feed after it)
// breaks the line as in the box; other control bytes are shown, not sent to the terminal.
std::string TerminalText(std::string_view cp932) {
  const std::string utf8 = text::Cp932ToUtf8(cp932);
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b == '\r') {
      out += '\n';
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else if (b < 0x20 && b != '\n' && b != '\t') {
      static constexpr char kDigits[] = "0123456789ABCDEF";
      out += {'\\', 'x', kDigits[b >> 4], kDigits[b & 0xF]};
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

std::string Prompt(unsigned flags) {
  std::string prompt;
  for (const int answer : BoxButtons(flags)) prompt += "[" + ButtonLabel(answer) + "] ";
  return prompt + "(Enter: " + ButtonLabel(DefaultAnswer(flags)) + ")? ";
}

// The button a typed word names, or 0.
int ButtonNamed(std::string_view word, unsigned flags) {
  for (const int answer : BoxButtons(flags)) {
    const std::string label = ButtonLabel(answer);
    if (text::EqualsIgnoringCase(word, label) ||
        text::EqualsIgnoringCase(word, std::string_view(label).substr(0, 1))) {
      return answer;
    }
  }
  return 0;
}

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

bool TerminalAttended() { return isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1; }

int AskOnTerminal(std::istream& in, std::ostream& out, std::string_view text,
                  std::string_view caption, unsigned flags) {
  out << "\n[" << TerminalText(caption) << "]\n" << TerminalText(text) << "\n";
  std::string line;
  for (;;) {
    out << Prompt(flags) << std::flush;
    if (!std::getline(in, line)) return DefaultAnswer(flags);
    const std::string_view word = Trimmed(line);
    if (word.empty()) return DefaultAnswer(flags);
    if (const int answer = ButtonNamed(word, flags)) return answer;
  }
}

}  // namespace wrenly::headless
