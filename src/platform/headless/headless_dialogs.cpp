// Message boxes on the headless desktop, each answered and written to the trace.
#include "platform/headless/headless_dialogs.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/dialog_rules/answers.h"
#include "platform/dialog_rules/input_box.h"
#include "platform/dialog_rules/notices.h"
#include "platform/headless/standard_streams.h"
#include "platform/headless/terminal_dialog.h"

namespace wrenly::headless {

using dialog_rules::AnswerName, dialog_rules::BoxButtons, dialog_rules::BoxOffers,
    dialog_rules::DefaultAnswer;

namespace {

std::string Hex(unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%x", value);
  return buffer;
}

}  // namespace

HeadlessDialogs::HeadlessDialogs(Trace& trace, HeadlessSession& session, std::vector<int> answers,
                                 std::vector<ScriptedInput> inputs, std::istream* terminal,
                                 dialog_rules::Notices notices)
    : trace_(trace),
      session_(session),
      answers_(std::move(answers)),
      inputs_(std::move(inputs)),
      terminal_(terminal),
      notices_(std::move(notices)) {}

// A signal interrupts the terminal's read, which then ends as if the input had ended: the stop,
// asked for after the question, tells the two apart.
int HeadlessDialogs::AskMessageBox(std::string_view text, std::string_view caption,
                                   unsigned flags) {
  session_.BoxWaits();
  int answer = platform::id::kNone;
  if (session_.StopRequested() == 0) answer = Answer(text, caption, flags);
  if (session_.StopRequested() != 0) answer = platform::id::kNone;
  const std::string_view shown = answer == platform::id::kNone ? "stopped" : AnswerName(answer);
  trace_.Write("box " + trace_.Quote(caption) + " " + Hex(flags) + " " + trace_.Quote(text) +
               " -> " + std::string(shown));
  return answer;
}

void HeadlessDialogs::Notify(std::string_view text) {
  trace_.Write("notice " + trace_.Quote(text));
  trace_.Flush();  // standard error shows the two in the order they came
  notices_(dialog_rules::PlayerNotice(text));
}

// A scripted answer is used up by the box it was meant for even when it does not fit, so that
// the answers after it still meet the boxes they were written for.
int HeadlessDialogs::Answer(std::string_view text, std::string_view caption, unsigned flags) {
  if (nextAnswer_ < answers_.size()) {
    lastUnanswered_.clear();
    const int scripted = answers_[nextAnswer_++];
    if (BoxOffers(flags, scripted)) return scripted;
    const int fallback = DefaultAnswer(flags);
    std::string notice = "headless desktop: the scripted answer \"" +
                         std::string(AnswerName(scripted)) + "\" is not a button of the box " +
                         QuoteTraceText(text, TraceEncoding::Utf8) + " (";
    for (const int button : BoxButtons(flags)) {
      notice += (button == BoxButtons(flags).front() ? "" : ", ") + std::string(AnswerName(button));
    }
    trace_.Flush();
    notices_(notice + "); answered \"" + std::string(AnswerName(fallback)) + "\"\n");
    return fallback;
  }
  if (terminal_) return AskOnTerminal(*terminal_, StandardError(), text, caption, flags);
  return Unanswered(text, caption, flags);
}

// The first button, but a box that asks again what the unanswered box right before it asked,
// with no macro line run between the two, is dismissed, as Escape would: Cancel where it offers
// one. Such a box comes from a loop of the player's own (the retry box of a hotkey the script
// keeps taken), in which nothing scripted changes, so the first button would ask for ever.
int HeadlessDialogs::Unanswered(std::string_view text, std::string_view caption, unsigned flags) {
  std::string asked = std::to_string(session_.turns()) + '\0' + std::string(caption) + '\0' +
                      std::string(text) + '\0' + Hex(flags);
  const bool again = asked == lastUnanswered_;
  lastUnanswered_ = std::move(asked);
  if (again && BoxOffers(flags, platform::id::kCancel)) return platform::id::kCancel;
  return DefaultAnswer(flags);
}

platform::TextAnswer HeadlessDialogs::AskText(std::string_view caption, std::string_view prompt,
                                              std::string_view initial) {
  session_.BoxWaits();
  const std::string line = dialog_rules::InputBoxLine(initial);
  platform::TextAnswer answer;
  if (session_.StopRequested() == 0) answer = TextAnswerFor(caption, prompt, line);
  if (session_.StopRequested() != 0) answer = {platform::TextAnswerKind::Stopped, {}};
  std::string shown = "stopped";
  if (answer.kind == platform::TextAnswerKind::Ok) shown = "ok " + trace_.Quote(answer.text);
  if (answer.kind == platform::TextAnswerKind::Cancel) shown = "cancel";
  trace_.Write("input " + trace_.Quote(caption) + " " + trace_.Quote(prompt) + " " +
               trace_.Quote(line) + " -> " + shown);
  return answer;
}

// Cancel gives the text back as it was given; OK the text entered, cut to the box's line.
platform::TextAnswer HeadlessDialogs::TextAnswerFor(std::string_view caption,
                                                    std::string_view prompt,
                                                    const std::string& initial) {
  if (nextInput_ < inputs_.size()) {
    const ScriptedInput& scripted = inputs_[nextInput_++];
    if (!scripted.ok) return {platform::TextAnswerKind::Cancel, initial};
    return {platform::TextAnswerKind::Ok, dialog_rules::InputBoxLine(scripted.text)};
  }
  if (terminal_) {
    std::optional<std::string> typed =
        AskTextOnTerminal(*terminal_, StandardError(), caption, prompt, initial);
    if (!typed) return {platform::TextAnswerKind::Cancel, initial};
    return {platform::TextAnswerKind::Ok, dialog_rules::InputBoxLine(*typed)};
  }
  return {platform::TextAnswerKind::Ok, initial};
}

}  // namespace wrenly::headless
