// The driver loop and the execution of one line.
#include "player/core/driver.h"

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/core/command_table.h"
#include "player/core/commands.h"
#include "player/core/input_block.h"
#include "player/core/loader.h"
#include "player/core/player.h"
#include "player/core/resident_commands.h"
#include "player/core/waits.h"
#include "player/expr/arguments.h"
#include "player/expr/function_table.h"

namespace wrenly::core {

namespace {

void StartRun(Player& player, std::string_view fileName) {
  player.program.Clear();
  player.includeDepth = 0;
  player.driver.currentMacroFile = std::string(fileName);
}

void ResetRunState(Player& player) {
  DriverState& state = player.driver;
  state.playerIdle = false;
  state.currentLine = -1;
  player.synth.held.leftButton = false;
  player.synth.held.rightButton = false;
  state.callDepth = 0;
  state.ifDepth = 0;
  state.ifStates.fill(IfState::NoBranchYet);
  state.forDepth = 0;
}

void EndRun(Player& player) {
  player.desktop.input().BlockInput(false);
  player.driver.playerIdle = true;
  player.synth.ReleaseHeld();
}

// Between lines the window system handles its messages, the input-block countdown runs, and the
// desktop's events are handled.
void BetweenLines(Player& player, platform::Session& session) {
  session.ProcessMessages();
  if (player.block.timerEnabled && player.block.countdown > 0) RunBlockTimer(player);
  HandlePendingEvents(player);
}

void Drive(Player& player) {
  if (player.program.Size() == 0) {
    ShowMessageBox(player, text::Sjis("マクロが１行もありません。終了します"));
    throw ProgramEnd{0};
  }
  ResetRunState(player);
  DriverState& state = player.driver;
  platform::Session& session = player.desktop.session();
  platform::Input& input = player.desktop.input();
  do {
    ++state.currentLine;
    BetweenLines(player, session);
    ExecuteLine(player, player.program.Line(state.currentLine, player.errors));
    if (input.KeyDown(player.breakKey)) {
      ShowMessageBox(player, text::Sjis("マクロの実行を中断します"));
      break;
    }
    if (!state.autoDelaySkip && state.autoDelayMs > 0) Wait(player, state.autoDelayMs);
  } while (state.currentLine < player.program.Size() - 1);
  EndRun(player);
  if (!player.residentMode) throw ProgramEnd{0};
}

// A line of the IF family that acts whether or not its branch runs; false for any other line.
bool ExecuteBranchLine(Player& player, MacroLine& line) {
  switch (line.branch) {
    case BranchLine::None:
      return false;
    case BranchLine::BlockIf:
    case BranchLine::BlockUnless:
      // Shown before its condition is worked out, also in a branch that is skipped.
      if (player.step.on) ShowStep(player, line.text);
      BlockIf(player, line, line.branch == BranchLine::BlockUnless);
      break;
    case BranchLine::ElseIf:
      ElseIf(player, line);
      break;
    case BranchLine::Else:
      Else(player);
      break;
    case BranchLine::EndIf:
      EndIf(player);
      break;
  }
  return true;
}

// A line that names no command: a function called for its effect, or an error.
void ExecuteUnknown(Player& player, MacroLine& line) {
  if (player.autoPaste) {
    PasteText(player, player.Evaluate(line.text));
    return;
  }
  if (line.text.starts_with('(')) {
    std::string_view call = text::Visible(line.text.substr(1));
    if (expr::FindFunction(expr::NextArgument(call, player.errors)) != nullptr) {
      player.Evaluate(line.text);
      return;
    }
    player.errors.ReportError(text::Sjis("不正な関数です : ").append(line.text), false);
    return;
  }
  player.errors.ReportError(text::Sjis("不正なコマンドです : ").append(line.text), false);
}

}  // namespace

void RunMacro(Player& player, std::string_view fileName) {
  StartRun(player, fileName);
  LoadMacro(player, fileName);
  Drive(player);
}

void RunMacro(Player& player, const std::vector<std::string>& rawLines, int first, int last) {
  StartRun(player, "");
  LoadMacro(player, rawLines, first, last);
  Drive(player);
}

void HandlePendingEvents(Player& player) {
  platform::Session& session = player.desktop.session();
  for (platform::Event event = session.PollEvent(); event.kind != platform::EventKind::None;
       event = session.PollEvent()) {
    if (event.kind == platform::EventKind::Stop) throw ProgramEnd{event.code};
    HandleEventWhileRunning(player, event);
  }
}

void ExecuteLine(Player& player, MacroLine& line) {
  if (line.label) return;
  if (ExecuteBranchLine(player, line)) return;
  if (!player.driver.BranchRuns()) return;
  if (player.step.on) ShowStep(player, line.text);
  if (!line.commandResolved) {
    line.command = FindCommand(line.word);
    line.commandResolved = true;
  }
  if (line.command) {
    line.command->run(player, line);
    if (line.command->inputCommand) InputCommandDelay(player);
  } else {
    ExecuteUnknown(player, line);
  }
}

void ExecuteLine(Player& player, std::string text) {
  std::unique_ptr<MacroLine> line = CutLine(std::move(text), player.errors);
  ExecuteLine(player, *line);
}

}  // namespace wrenly::core
