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

}  // namespace wrenly::dialog_rules
