// The user's session between macro lines: pending window messages.
#pragma once

namespace wrenly::platform {

class Session {
 public:
  virtual ~Session() = default;
  // Handles every pending message of the player (timers, hotkeys, repaint). The driver calls it
  // once before every macro line, so it must be cheap when nothing is pending.
  virtual void ProcessMessages() = 0;
};

}  // namespace wrenly::platform
