// DELAY, AUTODELAY and PAUSE: the waits of a macro.
#include <algorithm>

#include "common/keys/key_name_table.h"
#include "player/core/argument_values.h"
#include "player/core/commands.h"
#include "player/core/input_block.h"
#include "player/core/waits.h"

namespace wrenly::core {

namespace {

constexpr std::int32_t kPausePollMs = 100;

// Code 0 names no key, so only the break key can end the wait then.
void WaitForKey(Player& player, int code) {
  platform::Input& input = player.desktop.input();
  do {
    Wait(player, kPausePollMs);
  } while (!(code > 0 && input.KeyDown(code)) && !BreakKeyDown(player));
}

}  // namespace

// With a step the wait goes in slices, and the break key ends it after the slice in which it is
// down; the driver then finds it down and stops the run.
void CmdDelay(Player& player, MacroLine& line) {
  std::int32_t ms = IntArgument(player, line, 1, 100);
  const std::int32_t step = IntArgument(player, line, 2, 0);
  if (step <= 0) {
    Wait(player, ms);
    return;
  }
  while (ms > 0) {
    Wait(player, std::min(step, ms));
    if (BreakKeyDown(player)) return;
    ms -= step;
  }
}

void CmdAutoDelay(Player& player, MacroLine& line) {
  player.driver.autoDelayMs = IntArgument(player, line, 1, 100);
}

// A bracketed name that is no key does nothing at all; the empty key text waits for the break
// key alone.
void CmdPause(Player& player, MacroLine& line) {
  const bool suspended = SuspendInputBlockIfActive(player);
  const int code = keys::KeyCodeFromName(player.keyNames, player.EvaluateArgument(line, 1));
  if (code >= 0) {
    const std::string message = player.EvaluateArgument(line, 2);
    if (!message.empty()) PlayerMessageBox(player, message);
    WaitForKey(player, code);
  }
  ResumeInputBlockIfSuspended(player, suspended);
}

}  // namespace wrenly::core
