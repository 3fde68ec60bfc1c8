// The local date and time of the system clock.
#pragma once

#include "platform/date_time.h"

namespace wrenly::platform::posix {

LocalDateTime LocalNow();

}  // namespace wrenly::platform::posix
