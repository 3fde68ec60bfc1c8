// The player's run-time state, owned by one object: variables, the program, and the state of each
// group of commands beside it.
#pragma once

#include <string>

#include "common/keys/key_name_table.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "player/core/driver_state.h"
#include "player/core/function_dialogs.h"
#include "player/core/input_block.h"
#include "player/core/macro_program.h"
#include "player/core/macro_text.h"
#include "player/core/player_error_report.h"
#include "player/core/resident_state.h"
#include "player/core/step_display.h"
#include "player/expr/evaluator.h"
#include "player/expr/file_table.h"
#include "player/expr/graph_slots.h"
#include "player/expr/variable_table.h"
#include "player/input/synthesizer.h"

namespace wrenly::core {

inline constexpr int kEscape = 27;

// The title of every message box of the player.
inline constexpr std::string_view kCaption = "Wrenly V0.74a";

struct Player {
  explicit Player(platform::Desktop& session);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  platform::Desktop& desktop;
  PlayerErrorReport errors;
  expr::VariableTable variables;
  expr::GraphSlots graphs;  // the pictures of OPENGRAPH, kept from one run to the next
  // The capture commands' picture and file, kept from one capture to the next: a whole screen's
  // worth of fresh memory costs more than the capture itself.
  platform::Image capturePicture;
  std::string captureFile;
  keys::KeyNameTable keyNames;  // upper-case names, from the desktop's keyboard layout
  expr::ExprEnvironment env;
  expr::Evaluator evaluator;
  DriverState driver;
  MacroProgram program;
  int includeDepth = 0;
  MacroEncoding macroEncoding = MacroEncoding::Guess;  // how macro files are read
  expr::FileTable files;     // OPEN's numbered files, open until CLOSE or the shutdown
  input::Synthesizer synth;  // every key and button the player sends, and what a macro holds
  InputBlockState block;
  StepState step;          // STEP: kept from one run to the next
  int breakKey = kEscape;  // SETBREAKKEY's key: down after a line, it stops the run
  platform::Point origin;  // SETORIGIN's offset of absolute pointer positions
  bool residentMode = false;
  ResidentState resident;  // the hotkeys, the tray icon and the joysticks of resident mode
  bool autoPaste = false;
  std::string pasteKey;  // PASTEKEY's choice of how a paste is triggered; empty: Shift+Insert
  FunctionDialogs functionDialogs;
  platform::DateLocale dateLocale;  // the user's, read once at start

  std::string Evaluate(std::string_view text) { return evaluator.Evaluate(text); }
  // The value of argument n of a line.
  std::string EvaluateArgument(MacroLine& line, std::size_t n) {
    if (!line.keepsCuts) return evaluator.Evaluate(line.arg[n]);
    if (!line.prepared) line.prepared = std::make_unique<std::array<expr::PreparedText, 6>>();
    return evaluator.Evaluate(line.arg[n], (*line.prepared)[n]);
  }
};

}  // namespace wrenly::core
