// What the evaluator and its functions read and act on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/keys/key_name_table.h"
#include "platform/date_locale.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "player/expr/error_report.h"
#include "player/expr/graph_slots.h"
#include "player/expr/player_dialogs.h"
#include "player/expr/variable_table.h"

namespace wrenly::expr {

class FileTable;

struct ExprOptions {
  bool funcError = false;  // an unknown function name is fatal
  bool varError = false;   // an undeclared variable name is fatal
};

struct ExprEnvironment {
  VariableTable& variables;
  ErrorReport& errors;
  ExprOptions options;
  // The session that the date and the system functions read and act on; none in tests of the
  // pure functions.
  platform::Desktop* desktop = nullptr;
  const platform::DateLocale* locale = nullptr;  // the date function's names and formats
  // Reads the user's locale when the date function first needs it (a run that never asks the
  // date never pays for loading locale data).
  std::function<const platform::DateLocale*()> loadLocale = nullptr;
  std::uint32_t randomSeed = 0;  // the random function's generator state
  // The player around the functions that ask the user; none in tests of the pure functions.
  PlayerDialogs* dialogs = nullptr;
  const keys::KeyNameTable* keyNames = nullptr;  // the names readkey gives
  // The foreground window's rectangle as getheight and getwidth read it last.
  platform::Rect lastWindowRect{};
  FileTable* files = nullptr;  // the numbered files, for eof
  // The macro file of the run (empty for a hotkey macro), for loadini.
  const std::string* macroFile = nullptr;
  GraphSlots* graphs = nullptr;  // the player's image slots; none in tests of the pure functions
};

}  // namespace wrenly::expr
