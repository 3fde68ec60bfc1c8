// READJOYSTICK and the reads that the joystick buttons of resident mode make.
#include "player/core/joystick.h"

#include "common/text/encoding.h"
#include "player/core/commands.h"
#include "player/core/player.h"

namespace wrenly::core {

namespace {

// The positions of one joystick's seven variables in the variable table.
struct JoystickVariables {
  std::int32_t buttons, buttonsEx, direction, x, y, z, mask;
};

constexpr std::int32_t kBase = expr::var::kJoyButton;
constexpr JoystickVariables kFirst{kBase,     kBase + 1, kBase + 4, kBase + 6,
                                   kBase + 7, kBase + 8, kBase + 9};
constexpr JoystickVariables kSecond{kBase + 2,  kBase + 3,  kBase + 5, kBase + 10,
                                    kBase + 11, kBase + 12, kBase + 13};

void Fill(expr::VariableTable& variables, const JoystickVariables& to,
          const platform::JoystickState& state) {
  variables.SetVariableAt(to.buttons, ButtonDigits(state.buttons, 8));
  variables.SetVariableAt(to.buttonsEx, ButtonDigits(state.buttons, 12));
  variables.SetVariableAt(to.direction, StickDirection(state));
  variables.SetVariableAt(to.x, std::to_string(state.x));
  variables.SetVariableAt(to.y, std::to_string(state.y));
  variables.SetVariableAt(to.z, std::to_string(state.z));
  variables.SetVariableAt(to.mask, std::to_string(state.buttons));
}

void ReadBoth(Player& player) {
  expr::VariableTable& variables = player.variables;
  for (const JoystickVariables& to : {kFirst, kSecond}) {
    variables.SetVariableAt(to.buttons, "00000000");
    variables.SetVariableAt(to.buttonsEx, "000000000000");
  }
  platform::Resident& resident = player.desktop.resident();
  if (auto state = resident.ReadJoystick(1)) Fill(variables, kFirst, *state);
  if (auto state = resident.ReadJoystick(2)) Fill(variables, kSecond, *state);
}

}  // namespace

std::string ButtonDigits(std::uint32_t buttons, int count) {
  std::string digits;
  for (int button = 0; button < count; ++button) digits += ((buttons >> button) & 1U) ? '1' : '0';
  return digits;
}

std::string StickDirection(const platform::JoystickState& state) {
  const auto side = [](std::uint32_t position, char low, char high) {
    if (position <= 16382) return low;
    return position >= 49152 ? high : '-';
  };
  return {side(state.x, 'L', 'R'), side(state.y, 'U', 'D')};
}

void ReadJoystick(Player& player, int which) {
  if (which == 0) {
    ReadBoth(player);
    return;
  }
  const auto state = player.desktop.resident().ReadJoystick(which);
  if (!state) {
    player.errors.ReportError(text::Sjis("ジョイスティックが検出できません"), false);
    return;
  }
  Fill(player.variables, kFirst, *state);
}

// "0" reads both joysticks, "2" the second; anything else, nothing included, the first.
void CmdReadJoystick(Player& player, MacroLine& line) {
  const std::string which = player.EvaluateArgument(line, 1);
  ReadJoystick(player, which == "0" ? 0 : which == "2" ? 2 : 1);
}

}  // namespace wrenly::core
