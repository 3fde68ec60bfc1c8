// FOR, NEXT and EXITFOR.
#include <cstdint>

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/core/commands.h"
#include "player/expr/arguments.h"

namespace wrenly::core {

namespace {

std::string_view SkipBlanks(std::string& text) {
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::string NextWord(std::string& text) {
  SkipBlanks(text);
  return text::jSplitAt(text, " ");
}

// A start, limit or step: a variable's value or the token itself, read as an integer.
std::int32_t NextBound(Player& player, std::string& text) {
  SkipBlanks(text);
  std::string token = expr::NextArgument(text, player.errors);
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
  std::string rest = text::jReplaceAll(line.tail, "=", " = ");
  std::string name = text::AsciiUpper(NextWord(rest));
  auto variable = player.variables.LookupVariable(name, player.env.options.varError, player.errors);
  if (!variable) {
    ReportFatal(player.errors, text::Sjis("制御変数が宣言されていません : ").append(line.text));
  }
  frame.controlVariable = variable->position;
  NextWord(rest);  // "="
  player.variables.SetNumberAt(frame.controlVariable, NextBound(player, rest));
  NextWord(rest);  // TO
  frame.limitValue = NextBound(player, rest);
  NextWord(rest);  // STEP
  frame.stepValue = NextBound(player, rest);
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
