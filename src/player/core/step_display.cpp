// STEP and the display that ExecuteLine drives.
#include "player/core/step_display.h"

#include "common/text/sjis.h"
#include "player/core/argument_values.h"
#include "player/core/commands.h"
#include "player/core/waits.h"

namespace wrenly::core {

namespace {

// The program line the driver stands on, or the executed text when it stands on none.
std::string_view CurrentLineText(const Player& player, std::string_view executed) {
  const int line = player.driver.currentLine;
  if (line < 0 || line >= player.program.Size()) return executed;
  return player.program.Text(line);
}

void StepOn(Player& player, MacroLine& line) {
  StepState& step = player.step;
  step.on = true;
  player.desktop.menuWindow().ShowStepDisplay(step.place, step.fontSize);
  step.waitBefore = IntArgument(player, line, 2, 1000);
  step.waitAfter = IntArgument(player, line, 3, 500);
  player.desktop.menuWindow().AppendStepLine(CurrentLineText(player, line.text));
}

void StepOff(Player& player) {
  StepState& step = player.step;
  step.on = false;
  player.desktop.menuWindow().EndStepDisplay(step.menuWidth, step.menuHeight);
}

}  // namespace

void ShowStep(Player& player, std::string_view executed) {
  Wait(player, player.step.waitBefore);
  player.desktop.menuWindow().AppendStepLine(CurrentLineText(player, executed));
  Wait(player, player.step.waitAfter);
}

void CmdStep(Player& player, MacroLine& line) {
  const std::string s = text::jUpperCase(player.EvaluateArgument(line, 1));
  if (s == "ON") {
    StepOn(player, line);
  } else if (s == "OFF") {
    StepOff(player);
  } else {
    player.desktop.menuWindow().AppendStepLine(s);
  }
}

}  // namespace wrenly::core
