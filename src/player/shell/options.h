// The player's options from "Wrenly.INI", section "Options": one field per key, named like it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/system.h"
#include "player/expr/error_report.h"

namespace wrenly::shell {

// What an empty or absent `editor` stands for. On Linux the edit command maps this Windows
// default to $VISUAL, then $EDITOR, then xdg-open.
inline constexpr std::string_view kDefaultEditor = "c:\\windows\\Notepad.exe";

struct PlayerOptions {
  bool about = false;
  bool nearMouseCursor = true;
  std::int32_t top = 10;
  std::int32_t left = 10;
  std::int32_t top_max = 0;  // 0: no limit; negative: counted from the screen's bottom
  std::int32_t top_min = 0;
  std::int32_t left_max = 0;  // 0: no limit; negative: counted from the screen's right edge
  std::int32_t left_min = 0;
  bool sendinput = false;
  std::string editor{kDefaultEditor};
  std::int32_t menuwait = 0;
  std::int32_t autodelay = 0;
  bool autodelay_skip = false;
  bool menuchange = false;
  std::int32_t step_fontsize = 10;
  std::int32_t menu_height = 16;
  std::int32_t menu_width = 60;
  std::string TSR_hotkey;
  bool TSR_release = true;
  bool hidetaskbar = false;
  bool autopaste = false;
  bool func_error = false;
  bool var_error = false;
  // The STEP display's geometry, read apart by ReadStepGeometry.
  std::int32_t step_width = 200;
  std::int32_t step_height = 200;
  std::int32_t step_top = 0;
  std::int32_t step_left = 0;

  bool operator==(const PlayerOptions&) const = default;
};

// The options check and read of the first-time initialisation: a fatal report when "Scribbet.INI"
// or "Wrenly.INI" is missing from `programFolder` (which ends in the path separator); the about
// box when `about` is on; then every key but the four step_ keys.
PlayerOptions ReadPlayerOptions(platform::System& system, const std::string& programFolder,
                                ErrorReport& errors, platform::Dialogs& dialogs);

// The STEP display's geometry: a negative step_top or step_left counts back from the far edge of
// the screen, so -10 puts the window's far edge 10 pixels inside it.
void ReadStepGeometry(platform::System& system, const std::string& programFolder, int screenWidth,
                      int screenHeight, PlayerOptions& options);

}  // namespace wrenly::shell
