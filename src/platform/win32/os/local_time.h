// The local date and time of the system clock.
#pragma once

#include "platform/date_time.h"

namespace wrenly::platform::win32 {

LocalDateTime LocalNow();

}  // namespace wrenly::platform::win32
