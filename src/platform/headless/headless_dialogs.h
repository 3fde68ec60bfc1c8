// The headless desktop's dialogs: scripted answers first, then a person at the terminal, then
// the box's first button.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_rules/notices.h"
#include "platform/dialogs.h"
#include "platform/headless/headless_session.h"
#include "platform/headless/trace.h"

namespace wrenly::headless {

// Whether a person at the terminal may answer the boxes that no scripted answer covers.
enum class TerminalDialogs { WhenAttended, Never };

// A scripted answer of an input box: OK with a text, or Cancel.
struct ScriptedInput {
  bool ok = true;
  std::string text;  // code page 932
};

class HeadlessDialogs : public platform::Dialogs {
 public:
  // `terminal` (nullptr for none): what a person at the terminal types, answering the boxes that
  // no scripted answer covers.
  // `notices` receives the notice about a scripted answer that does not fit its box, and the
  // player's notices.
  HeadlessDialogs(Trace& trace, HeadlessSession& session, std::vector<int> answers,
                  std::vector<ScriptedInput> inputs, std::istream* terminal,
                  dialog_rules::Notices notices);

  // A box cut short by a request to stop (a signal during the terminal's question, or one the
  // desktop script sends while the box waits) has no answer, and is traced "-> stopped".
  int AskMessageBox(std::string_view text, std::string_view caption, unsigned flags) override;
  // A trace line, and the notice on the notices.
  void Notify(std::string_view text) override;
  // Answered like a box: the next scripted input, a person at the terminal, or OK with the text
  // unchanged. Traced as `input "<caption>" "<prompt>" "<text>" -> ok "<answer>"`, `-> cancel`
  // or `-> stopped`; a box counts among the boxes of `signal ... at box`.
  platform::TextAnswer AskText(std::string_view caption, std::string_view prompt,
                               std::string_view initial) override;

 private:
  int Answer(std::string_view text, std::string_view caption, unsigned flags);
  int Unanswered(std::string_view text, std::string_view caption, unsigned flags);
  platform::TextAnswer TextAnswerFor(std::string_view caption, std::string_view prompt,
                                     const std::string& initial);

  Trace& trace_;
  HeadlessSession& session_;
  std::vector<int> answers_;
  std::size_t nextAnswer_ = 0;
  std::vector<ScriptedInput> inputs_;
  std::size_t nextInput_ = 0;
  std::istream* terminal_;
  dialog_rules::Notices notices_;
  std::string lastUnanswered_;  // the turn, caption, text and flags of an unanswered box before
};

}  // namespace wrenly::headless
