// FOR, NEXT and EXITFOR.
#include <cstdint>

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/core/commands.h"
#include "player/core/for_line.h"

namespace wrenly::core {

namespace {

// A start, limit or step: a variable's value or the token itself, read as an integer.
std::int32_t BoundValue(Player& player, const std::string& token) {
  auto variable =
      player.variables.LookupVariable(token, player.env.options.varError, player.errors);
  return text::IntOrDefault(variable ? *variable->value : token, 1);
}

std::uint32_t Wrap(std::int64_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace

void CmdFor(Player& player, MacroLine& line) {
  DriverState& state = player.driver;
  if (state.forDepth == kMaxForDepth) {
    ReportFatal(player.errors, text::Sjis("FOR ～ NEXT のネストが８段階を超えました"));
  }
  ForFrame& frame = state.forFrames[++state.forDepth];
  frame.forLineText = std::string(line.text);
  frame.forLineUpper = text::AsciiUpper(line.text);
  ForLineReader reader(line.tail);
  auto variable = player.variables.LookupVariable(reader.Variable(), player.env.options.varError,
                                                  player.errors);
  if (!variable) {
    ReportFatal(player.errors, text::Sjis("制御変数が宣言されていません : ").append(line.text));
  }
  frame.controlVariable = variable->position;
  player.variables.SetNumberAt(frame.controlVariable,
                               BoundValue(player, reader.NextBound(player.errors)));
  frame.limitValue = BoundValue(player, reader.NextBound(player.errors));
  frame.stepValue = BoundValue(player, reader.NextBound(player.errors));
}

void CmdNext(Player& player, MacroLine& line) {
  DriverState& state = player.driver;
  if (state.forDepth == 0) {
    player.errors.ReportError(text::Sjis("For が無いのに Next が実行されました"), false);
    return;
  }
  const ForFrame& frame = state.forFrames[state.forDepth];
  const std::string& current = player.variables.GetVariableAt(frame.controlVariable);
  auto next = static_cast<std::int32_t>(
      Wrap(std::int64_t{text::IntOrDefault(current, 0)} + frame.stepValue));
  player.variables.SetNumberAt(frame.controlVariable, next);
  if ((frame.stepValue > 0 && next > frame.limitValue) ||
      (frame.stepValue < 0 && next < frame.limitValue)) {
    --state.forDepth;
    return;
  }
  JumpTo(player, line, frame.forLineUpper, Direction::Backward, "GOTOBEFORE ", frame.forLineText);
  ++state.currentLine;
}

void CmdExitFor(Player& player, MacroLine& line) {
  DriverState& state = player.driver;
  if (state.forDepth == 0) {
    player.errors.ReportError(text::Sjis("For ～ Next の外側で ExitFor が実行されました"), false);
    return;
  }
  --state.forDepth;
  JumpTo(player, line, "NEXT", Direction::Forward, "GOTONEXT ", "NEXT");
  ++state.currentLine;
}

}  // namespace wrenly::core
