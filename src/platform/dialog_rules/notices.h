// Where a desktop's notices to the person running the player go.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wrenly::dialog_rules {

// Receives one whole notice, line ends included.
using Notices = std::function<void(std::string_view)>;

// Notices written to standard error as they come.
Notices NoticesOnStandardError();

// The player's notice of a code page 932 line as the terminal shows it: named as the player's,
// in UTF-8, control bytes escaped, with its line end.
std::string PlayerNotice(std::string_view cp932);

// The notice of a box that no one could see (`why`, in UTF-8) and of the answer it was given in
// place of one: the answer Enter would have picked (dialog_rules::EnterAnswer).
std::string UnshownBoxNotice(std::string_view why, std::string_view text, std::string_view caption,
                             int answer);

}  // namespace wrenly::dialog_rules
