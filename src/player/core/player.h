// The player's run-time state, owned by one object: variables, the program, the driver's state.
#pragma once

#include <array>
#include <string>

#include "common/keys/key_name_table.h"
#include "platform/desktop.h"
#include "player/core/execution_state.h"
#include "player/core/macro_program.h"
#include "player/core/player_error_report.h"
#include "player/expr/evaluator.h"
#include "player/expr/variable_table.h"

namespace wrenly::core {

// The title of every message box of the player.
inline constexpr std::string_view kCaption = "Wrenly V0.74a";

// Keys and buttons a macro has pressed and not yet released.
struct HeldInput {
  std::array<bool, 256> keys{};
  bool leftButton = false;
  bool rightButton = false;
};

struct Player {
  explicit Player(platform::Desktop& desktop);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  platform::Desktop& desktop;
  PlayerErrorReport errors;
  expr::VariableTable variables;
  keys::KeyNameTable keyNames;  // upper-case names, from the desktop's keyboard layout
  expr::ExprEnvironment env;
  expr::Evaluator evaluator;
  ExecutionState state;
  MacroProgram program;
  int includeDepth = 0;
  HeldInput held;
  bool residentMode = false;
  bool sendInput = false;  // synthesise input in the SendInput style
  bool autoPaste = false;
  platform::DateLocale dateLocale;  // the user's, read once at start

  std::string Evaluate(std::string_view text) { return evaluator.Evaluate(text); }
};

}  // namespace wrenly::core
