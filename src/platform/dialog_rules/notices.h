// Where a desktop's notices to the person running the player go.
#pragma once

#include <functional>
#include <string_view>

namespace wrenly::dialog_rules {

// Receives one whole notice, line ends included.
using Notices = std::function<void(std::string_view)>;

// Notices written to standard error as they come.
Notices NoticesOnStandardError();

}  // namespace wrenly::dialog_rules
