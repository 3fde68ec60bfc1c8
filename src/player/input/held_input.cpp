// Releasing what a macro still holds pressed.
#include "player/input/held_input.h"

#include "player/core/player.h"

namespace wrenly::input {

void ReleaseHeldInput(core::Player& player) {
  platform::Input& input = player.desktop.input();
  const platform::InputStyle style =
      player.sendInput ? platform::InputStyle::SendInput : platform::InputStyle::KeyboardEvent;
  if (player.held.leftButton) input.SendMouse({platform::mouse::kLeftUp, 0, 0, 0, style});
  if (player.held.rightButton) input.SendMouse({platform::mouse::kRightUp, 0, 0, 0, style});
  player.held.leftButton = player.held.rightButton = false;
  for (int vk = 0; vk < 256; ++vk) {
    if (!player.held.keys[vk]) continue;
    input.SendKey({vk, false, false, input.KeyToScan(vk), style});
    player.held.keys[vk] = false;
  }
}

}  // namespace wrenly::input
