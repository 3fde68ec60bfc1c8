// What the desktop has seen for resident mode and the player has not taken yet: grabbed hotkeys
// and tray clicks, kept in order between macro lines and in the idle wait.
#pragma once

#include <deque>
#include <optional>

#include "platform/session.h"

namespace wrenly::x11 {

class ResidentEvents {
 public:
  void Push(platform::Event event) { pending_.push_back(event); }
  std::optional<platform::Event> Take() {
    if (pending_.empty()) return std::nullopt;
    const platform::Event event = pending_.front();
    pending_.pop_front();
    return event;
  }

 private:
  std::deque<platform::Event> pending_;
};

}  // namespace wrenly::x11
