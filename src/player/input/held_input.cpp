// Releasing what a macro still holds pressed.
#include "player/input/held_input.h"

#include "platform/input.h"
#include "player/core/player.h"
#include "player/input/key_events.h"

namespace wrenly::input {

void ReleaseHeldInput(core::Player& player) {
  core::HeldInput& held = player.held;
  if (held.leftButton) {
    SendMouseEvent(player, platform::mouse::kLeftUp);
    held.leftButton = false;
  }
  if (held.rightButton) {
    SendMouseEvent(player, platform::mouse::kRightUp);
    held.rightButton = false;
  }
  for (int code = 0; code < 256; ++code) {
    if (!held.keys[code]) continue;
    SendKeyEvent(player, code, true);
    held.keys[code] = false;
  }
}

}  // namespace wrenly::input
