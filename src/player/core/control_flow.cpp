// IF blocks, one-line conditions, jumps, subroutines and END.
#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/core/commands.h"
#include "player/core/driver.h"
#include "player/expr/arguments.h"

namespace wrenly::core {

namespace {

// A value is true when, lower-cased, it is "true".
bool IsTrue(std::string_view value) { return text::EqualsIgnoringCase(value, "true"); }

}  // namespace

// Jumps to the line whose whole text, upper-cased, equals `target`: the driver's next turn
// executes it. The jump line, `jumpWord` and `jumpText`, is named when there is no such line.
void JumpTo(Player& player, MacroLine& from, std::string_view target, Direction direction,
            std::string_view jumpWord, std::string_view jumpText) {
  const auto way = static_cast<int>(direction);
  if (from.jumpDirection != way || from.jumpTarget != target) {
    const MacroProgram& program = player.program;
    const int current = player.driver.currentLine;
    from.jumpFound = direction == Direction::FromTop   ? program.FindFirst(target)
                     : direction == Direction::Forward ? program.FindAfter(target, current)
                                                       : program.FindBefore(target, current);
    from.jumpTarget = target;
    from.jumpDirection = way;
  }
  const int found = from.jumpFound;
  if (found < 0) {
    ReportFatal(player.errors, text::Sjis("該当行がありません : ") + std::string(jumpWord) +
                                   std::string(jumpText));
  }
  player.driver.currentLine = found - 1;
}

namespace {

// The target of a jump: its tail, or the value of the tail's first argument when the tail is a
// call; upper-cased.
std::string JumpTarget(Player& player, std::string_view tail, std::string_view firstArgument) {
  if (tail.starts_with('(')) return text::AsciiUpper(player.Evaluate(firstArgument));
  return text::AsciiUpper(tail);
}

// Does the condition of a one-line IF or UNLESS let its tail run?
bool ConditionHolds(Player& player, MacroLine& line) {
  if (line.arg[1].empty() || line.arg[2].empty()) {
    ReportFatal(player.errors, text::Sjis("引数が足りません : ").append(line.text));
  }
  return IsTrue(player.EvaluateArgument(line, 1)) != (line.condition == ConditionLine::Unless);
}

// A tail that is itself a one-line condition is taken by this loop, not by recursion, so that no
// depth of nesting exhausts the stack. Nothing between the two can change whether a line runs.
void OneLineCondition(Player& player, MacroLine& line) {
  for (MacroLine* current = &line; ConditionHolds(player, *current);) {
    if (!current->tailLine) {
      current->tailLine = CutTailLine(current->arg1Tail, player.errors);
      current->tailLine->keepsCuts = current->keepsCuts;
    }
    current = current->tailLine.get();
    if (current->condition == ConditionLine::None) {
      ExecuteLine(player, *current);
      return;
    }
  }
}

}  // namespace

void BlockIf(Player& player, MacroLine& line, bool unless) {
  bool value = IsTrue(player.EvaluateArgument(line, 1)) != unless;
  DriverState& state = player.driver;
  if (state.ifDepth == kMaxIfDepth) {
    ReportFatal(player.errors,
                text::Sjis("if のネストが 64 段階を超えました。※ if ～ endif から goto で外に出て"
                           "しまっている場合は、その部分を修正してください"));
  }
  const bool enclosingRuns = state.BranchRuns();
  ++state.ifDepth;
  state.ifStates[state.ifDepth] = !enclosingRuns ? IfState::Skipping
                                  : value        ? IfState::Running
                                                 : IfState::NoBranchYet;
}

// ELSEIF, ELSE and ENDIF with no open block do nothing: the stack never goes below empty.
void ElseIf(Player& player, MacroLine& line) {
  DriverState& state = player.driver;
  if (state.ifDepth == 0) return;
  IfState& branch = state.ifStates[state.ifDepth];
  if (branch == IfState::Running) {
    branch = IfState::Skipping;
  } else if (branch == IfState::NoBranchYet && IsTrue(player.EvaluateArgument(line, 1))) {
    branch = IfState::Running;
  }
}

void Else(Player& player) {
  DriverState& state = player.driver;
  if (state.ifDepth == 0) return;
  IfState& branch = state.ifStates[state.ifDepth];
  if (branch == IfState::Running) {
    branch = IfState::Skipping;
  } else if (branch == IfState::NoBranchYet) {
    branch = IfState::Running;
  }
}

void EndIf(Player& player) {
  DriverState& state = player.driver;
  if (state.ifDepth == 0) return;
  state.ifStates[state.ifDepth] = IfState::NoBranchYet;
  --state.ifDepth;
}

void CmdIfLine(Player& player, MacroLine& line) { OneLineCondition(player, line); }

void CmdUnlessLine(Player& player, MacroLine& line) { OneLineCondition(player, line); }

void CmdExitIf(Player& player, MacroLine& line) {
  DriverState& state = player.driver;
  for (int n = text::IntOrDefault(player.EvaluateArgument(line, 1), 1); state.ifDepth > 0 && n > 0;
       --n) {
    state.ifStates[state.ifDepth] = IfState::NoBranchYet;
    --state.ifDepth;
  }
}

void CmdGoto(Player& player, MacroLine& line) {
  JumpTo(player, line, JumpTarget(player, line.tail, line.arg[1]), Direction::FromTop, "",
         line.text);
}

void CmdGotoNext(Player& player, MacroLine& line) {
  JumpTo(player, line, JumpTarget(player, line.tail, line.arg[1]), Direction::Forward, "",
         line.text);
}

void CmdGotoBefore(Player& player, MacroLine& line) {
  JumpTo(player, line, JumpTarget(player, line.tail, line.arg[1]), Direction::Backward, "",
         line.text);
}

// The call jumps as "GOTO " and the value of argument 1 would: the value is that line's tail, and
// a missing target is reported under that line.
void CmdCall(Player& player, MacroLine& line) {
  DriverState& state = player.driver;
  if (state.callDepth >= kMaxCallDepth) {
    ReportFatal(player.errors, text::Sjis("CALL が８階層以上です : ").append(line.text));
  }
  ++state.callDepth;
  state.returnLines[state.callDepth] = state.currentLine;
  const std::string value = player.EvaluateArgument(line, 1);
  const std::string_view tail = text::jTrimViewOfVisible(text::Visible(value));
  std::string_view rest = tail;
  const std::string_view first =
      tail.starts_with('(') ? expr::NextArgument(rest, player.errors) : tail;
  JumpTo(player, line, JumpTarget(player, tail, first), Direction::FromTop, "GOTO ", value);
}

void CmdReturn(Player& player, MacroLine& line) {
  DriverState& state = player.driver;
  if (state.callDepth == 0) {
    ReportFatal(player.errors, text::Sjis("CALL がされていません : ").append(line.text));
  }
  state.currentLine = state.returnLines[state.callDepth];
  --state.callDepth;
}

void CmdEnd(Player& player, MacroLine&) { player.driver.currentLine = player.program.Size() - 1; }

}  // namespace wrenly::core
