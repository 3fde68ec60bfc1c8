// The local date and time of the system clock.
#pragma once

#include "platform/clock.h"

namespace wrenly::platform::posix {

LocalDateTime LocalNow();

}  // namespace wrenly::platform::posix
