// Releasing what a macro still holds pressed.
#pragma once

namespace wrenly::core {
struct Player;
}

namespace wrenly::input {

// Sends the left button's release, then the right button's, then the release of every held key
// in ascending code order, and forgets them. Called at the end of every run and by the shutdown.
void ReleaseHeldInput(core::Player& player);

}  // namespace wrenly::input
