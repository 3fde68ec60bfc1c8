// Everything a headless desktop is built from: answers, trace, keyboard, screen and what is
// painted on it, clock, keys, a stop request, windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/geometry.h"
#include "platform/headless/headless_dialogs.h"
#include "platform/headless/headless_input.h"
#include "platform/headless/headless_menu_window.h"
#include "platform/headless/headless_programs.h"
#include "platform/headless/headless_resident.h"
#include "platform/headless/headless_screen.h"
#include "platform/headless/headless_session.h"
#include "platform/headless/headless_windows.h"
#include "platform/headless/key_schedule.h"
#include "platform/headless/keyboard_layouts.h"
#include "platform/headless/trace.h"

namespace wrenly::headless {

struct HeadlessConfig {
  std::vector<int> answers;  // id:: answers for the message boxes, used in order
  TerminalDialogs terminalDialogs = TerminalDialogs::WhenAttended;
  TraceConfig trace;
  std::string layout{kDefaultKeyboardLayout};
  ScreenSize screen;
  std::vector<ScreenPaint> paints;                    // in the order painted
  platform::Point pointer;                            // clamped to the screen
  std::optional<platform::LocalDateTime> clockStart;  // absent: the real local time at start
  std::optional<std::uint32_t> randomSeed;            // absent: the player seeds from the time
  std::vector<ScheduledKey> keys;
  std::optional<ScheduledStop> stop;    // a stop request at a turn, virtual time or box
  std::vector<HeadlessWindow> windows;  // front first
  std::vector<ScriptedInput> inputs;    // answers for the input boxes, used in order
  std::string clipboard;                // the clipboard's text at the start, code page 932
  std::vector<ScriptedProgram> programs;
  bool imeOpen = false;
  ResidentScript resident;  // hotkeys pressed or taken, tray clicks, joysticks
  MenuScript menu;          // the menus' picks and the file dialogs' answers
};

}  // namespace wrenly::headless
