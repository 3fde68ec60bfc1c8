// Message-box answers: their names and the button sets of the box styles.
#include "platform/dialog_rules/answers.h"

#include <algorithm>
#include <array>

#include "common/text/letter_case.h"
#include "platform/dialogs.h"

namespace wrenly::dialog_rules {

namespace {

struct NamedAnswer {
  std::string_view name;
  int answer;
};

constexpr NamedAnswer kAnswers[] = {
    {"ok", platform::id::kOk},         {"cancel", platform::id::kCancel},
    {"abort", platform::id::kAbort},   {"retry", platform::id::kRetry},
    {"ignore", platform::id::kIgnore}, {"yes", platform::id::kYes},
    {"no", platform::id::kNo},
};

using platform::id::kAbort, platform::id::kCancel, platform::id::kIgnore, platform::id::kNo,
    platform::id::kOk, platform::id::kRetry, platform::id::kYes;

// Indexed by the button bits mb::kOk .. mb::kRetryCancel.
constexpr std::array<int, 1> kOkButtons = {kOk};
constexpr std::array<int, 2> kOkCancelButtons = {kOk, kCancel};
constexpr std::array<int, 3> kAbortRetryIgnoreButtons = {kAbort, kRetry, kIgnore};
constexpr std::array<int, 3> kYesNoCancelButtons = {kYes, kNo, kCancel};
constexpr std::array<int, 2> kYesNoButtons = {kYes, kNo};
constexpr std::array<int, 2> kRetryCancelButtons = {kRetry, kCancel};

}  // namespace

std::optional<int> ParseAnswer(std::string_view name) {
  for (const auto& entry : kAnswers) {
    if (text::EqualsIgnoringCase(name, entry.name)) return entry.answer;
  }
  return std::nullopt;
}

std::string_view AnswerName(int answer) {
  for (const auto& entry : kAnswers) {
    if (entry.answer == answer) return entry.name;
  }
  return "?";
}

std::string ParseAnswerList(std::string_view list, std::vector<int>& answers) {
  if (list.empty()) return {};
  std::vector<int> parsed;
  for (std::size_t start = 0;;) {
    const std::size_t comma = list.find(',', start);
    const std::string_view name = list.substr(start, comma - start);
    const auto answer = ParseAnswer(name);
    if (!answer) {
      return "\"" + std::string(name) +
             "\" is no answer (ok, cancel, abort, retry, ignore, yes, no)";
    }
    parsed.push_back(*answer);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  answers.insert(answers.end(), parsed.begin(), parsed.end());
  return {};
}

std::span<const int> BoxButtons(unsigned flags) {
  switch (flags & platform::mb::kButtonsMask) {
    case platform::mb::kOkCancel:
      return kOkCancelButtons;
    case platform::mb::kAbortRetryIgnore:
      return kAbortRetryIgnoreButtons;
    case platform::mb::kYesNoCancel:
      return kYesNoCancelButtons;
    case platform::mb::kYesNo:
      return kYesNoButtons;
    case platform::mb::kRetryCancel:
      return kRetryCancelButtons;
    default:
      return kOkButtons;
  }
}

int DefaultAnswer(unsigned flags) { return BoxButtons(flags).front(); }

int EnterAnswer(unsigned flags) {
  constexpr unsigned kDefaultButtonMask = 0xF00;  // MB_DEFBUTTON2 0x100, 3 0x200, 4 0x300
  const auto buttons = BoxButtons(flags);
  const std::size_t index = (flags & kDefaultButtonMask) >> 8;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

bool BoxOffers(unsigned flags, int answer) {
  const auto buttons = BoxButtons(flags);
  return std::find(buttons.begin(), buttons.end(), answer) != buttons.end();
}

}  // namespace wrenly::dialog_rules
