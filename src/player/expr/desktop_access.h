// The desktop as the functions that read it or ask the user reach it.
#pragma once

#include "common/keys/key_name_table.h"
#include "platform/desktop.h"
#include "player/expr/evaluator.h"
#include "player/expr/player_dialogs.h"

namespace wrenly::expr {

// The desktop of the evaluator; a fatal report naming the function when there is none (the
// tests of the pure functions run without one).
platform::Desktop& DesktopOf(Evaluator& evaluator, CallArguments& args);
// The player's dialogs; the same report when the evaluator runs without a player.
PlayerDialogs& DialogsOf(Evaluator& evaluator, CallArguments& args);
const keys::KeyNameTable& KeyNamesOf(Evaluator& evaluator, CallArguments& args);

}  // namespace wrenly::expr
