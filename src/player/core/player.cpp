// The player's state, wired together.
#include "player/core/player.h"

namespace wrenly::core {

Player::Player(platform::Desktop& session)
    : desktop(session),
      errors(*this),
      keyNames(keys::BuildKeyNameTable(session.input(), keys::KeyNameCase::Player)),
      env{variables, errors, {}, &session},
      evaluator(env),
      synth(session.input()),
      functionDialogs(*this) {
  env.dialogs = &functionDialogs;
  env.keyNames = &keyNames;
  env.files = &files;
  env.macroFile = &driver.currentMacroFile;
  env.graphs = &graphs;
}

}  // namespace wrenly::core
