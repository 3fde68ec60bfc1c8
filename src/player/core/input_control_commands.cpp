// BLOCKINPUT and SETBREAKKEY: control over the user's own input while a macro runs.
#include "common/keys/key_name_table.h"
#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/core/argument_values.h"
#include "player/core/commands.h"
#include "player/core/input_block.h"

namespace wrenly::core {

namespace {

constexpr std::int32_t kDefaultBlockSeconds = 10;

// A bracketed text is a key name; any other text stands for the key of its first character.
// The empty text names no key and is refused like a wrong name.
int BreakKeyCode(const Player& player, const std::string& upper) {
  if (upper.empty()) return -1;
  if (upper.front() == '[' && text::jCopy(upper, text::jLength(upper), 1) == "]") {
    return keys::KeyCodeFromName(player.keyNames, upper);
  }
  return player.keyNames.KeyOfChar(static_cast<unsigned char>(upper.front()));
}

}  // namespace

void CmdBlockInput(Player& player, MacroLine& line) {
  std::int32_t seconds = IntArgument(player, line, 1, kDefaultBlockSeconds);
  if (seconds < 0) seconds = kDefaultBlockSeconds;
  player.block.countdown = seconds;
  if (seconds == 0) {
    DisableBlockTimer(player);
    player.desktop.input().BlockInput(false);
  } else {
    player.desktop.input().BlockInput(true);
    EnableBlockTimer(player);
  }
}

void CmdSetBreakKey(Player& player, MacroLine& line) {
  const std::string upper = text::jUpperCase(player.EvaluateArgument(line, 1));
  const int code = BreakKeyCode(player, upper);
  if (code < 0) {
    player.errors.ReportError(text::Sjis("ブレークキーに指定したキーコードが不正です"), false);
    return;
  }
  player.breakKey = code;
  player.variables.SetVariableAt(expr::var::kBreakKey, upper);
}

}  // namespace wrenly::core
