// Message boxes on a terminal: the box drawn as lines of UTF-8 text, the answer read as a word.
#include "platform/headless/terminal_dialog.h"

#include <string>

#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "platform/dialog_rules/answers.h"
#include "platform/dialog_rules/box_lines.h"
#include "platform/dialogs.h"

namespace wrenly::headless {

namespace {

using dialog_rules::AnswerName, dialog_rules::BoxButtons, dialog_rules::DefaultAnswer;

std::string ButtonLabel(int answer) {
  if (answer == platform::id::kOk) return "OK";
  std::string label(AnswerName(answer));
  label[0] = static_cast<char>(label[0] - 'a' + 'A');
  return label;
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

int AskOnTerminal(std::istream& in, std::ostream& out, std::string_view text,
                  std::string_view caption, unsigned flags) {
  out << "\n[" << dialog_rules::TerminalLines(caption) << "]\n"
      << dialog_rules::TerminalLines(text) << "\n";
  std::string line;
  for (;;) {
    out << Prompt(flags) << std::flush;
    if (!std::getline(in, line)) return DefaultAnswer(flags);
    const std::string_view word = Trimmed(line);
    if (word.empty()) return DefaultAnswer(flags);
    if (const int answer = ButtonNamed(word, flags)) return answer;
  }
}

std::optional<std::string> AskTextOnTerminal(std::istream& in, std::ostream& out,
                                             std::string_view caption, std::string_view prompt,
                                             std::string_view initial) {
  out << "\n[" << dialog_rules::TerminalLines(caption) << "]\n"
      << dialog_rules::TerminalLines(prompt) << "\n(Enter: " << dialog_rules::TerminalLines(initial)
      << ")> " << std::flush;
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return std::string(initial);
  return text::Utf8ToCp932(line);
}

}  // namespace wrenly::headless
