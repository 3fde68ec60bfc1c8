// SET, INC and DEC.
#include <cstdint>

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "player/core/commands.h"

namespace wrenly::core {

namespace {

// The variable that argument 1 names. A name without an index always denotes the same entry
// (entries never move), so the line keeps its position after the first lookup.
std::int32_t TargetVariable(Player& player, MacroLine& line) {
  if (line.arg1Variable >= 0) return line.arg1Variable;
  auto variable =
      player.variables.LookupVariable(line.arg[1], player.env.options.varError, player.errors);
  if (!variable) ReportFatal(player.errors, text::Sjis("不正な変数です：").append(line.text));
  if (line.arg[1].find('[') == std::string_view::npos) line.arg1Variable = variable->position;
  return variable->position;
}

void AddToVariable(Player& player, MacroLine& line, int sign) {
  std::int32_t position = TargetVariable(player, line);
  const std::int32_t value = line.arg1Variable >= 0
                                 ? text::IntOrDefault(player.variables.GetVariableAt(position), 0)
                                 : text::IntOrDefault(player.EvaluateArgument(line, 1), 0);
  std::int32_t step = text::IntOrDefault(player.EvaluateArgument(line, 2), 1);
  auto sum = static_cast<std::uint32_t>(value) +
             static_cast<std::uint32_t>(sign) * static_cast<std::uint32_t>(step);
  player.variables.SetNumberAt(position, static_cast<std::int32_t>(sum));
}

}  // namespace

void CmdSet(Player& player, MacroLine& line) {
  std::int32_t position = TargetVariable(player, line);
  player.variables.SetVariableAt(position, player.EvaluateArgument(line, 2));
}

void CmdInc(Player& player, MacroLine& line) { AddToVariable(player, line, 1); }

void CmdDec(Player& player, MacroLine& line) { AddToVariable(player, line, -1); }

}  // namespace wrenly::core
