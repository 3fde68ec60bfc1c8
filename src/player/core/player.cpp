// The player's state, wired together.
#include "player/core/player.h"

namespace wrenly::core {

Player::Player(platform::Desktop& desktop)
    : desktop(desktop),
      errors(*this),
      keyNames(keys::BuildKeyNameTable(desktop.input(), keys::KeyNameCase::Player)),
      env{variables, errors, {}, &desktop},
      evaluator(env) {}

}  // namespace wrenly::core
