// Message-box answers by name, the buttons a box of given flags offers, and which one Enter picks:
// the rules that the boxes of every desktop share.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wrenly::dialog_rules {

// "ok", "cancel", "abort", "retry", "ignore", "yes", "no" (any letter case) as an id:: answer.
std::optional<int> ParseAnswer(std::string_view name);
// The lower-case name of an id:: answer; "?" for any other number.
std::string_view AnswerName(int answer);
// A comma-separated list such as "yes,no,ok", appended to `answers`; on a name that is no answer,
// nothing is appended and the returned error names it.
std::string ParseAnswerList(std::string_view list, std::vector<int>& answers);

// The buttons of a box, left to right, from the button bits of its flags; a button code the
// language never uses shows an OK box, the nearest honest answer for a simulated desktop.
std::span<const int> BoxButtons(unsigned flags);
// The box's first button: what Enter picks on a box without a default-button flag.
int DefaultAnswer(unsigned flags);
// What Enter picks: the button that MB_DEFBUTTON2..4 names, else the first one.
int EnterAnswer(unsigned flags);
bool BoxOffers(unsigned flags, int answer);

}  // namespace wrenly::dialog_rules
