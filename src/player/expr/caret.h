// Where the text caret of the foreground window is, as SEND, the paste and getcaret find it.
#pragma once

#include "platform/desktop.h"
#include "platform/geometry.h"

namespace wrenly::expr {

// The player's pending messages are handled first, then the desktop reads the caret.
platform::Point CaretScreenPosition(platform::Desktop& desktop);

}  // namespace wrenly::expr
