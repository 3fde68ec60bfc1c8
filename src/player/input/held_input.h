// Releasing what a macro still holds pressed.
#pragma once

namespace wrenly::core {
struct Player;
}

namespace wrenly::input {

// Releases held mouse buttons, then held keys, and forgets them.
void ReleaseHeldInput(core::Player& player);

}  // namespace wrenly::input
