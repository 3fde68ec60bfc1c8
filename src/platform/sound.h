// The system's beep.
#pragma once

#include <cstdint>

namespace wrenly::platform {

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts a tone of `hertz` (37 to 32767) for `ms` milliseconds and returns at once: the caller
  // waits for its end as for any other wait, so that a request to stop cuts it short.
  virtual void StartBeep(std::uint32_t hertz, std::uint32_t ms) = 0;
};

}  // namespace wrenly::platform
