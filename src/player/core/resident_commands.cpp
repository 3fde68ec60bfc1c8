// HINTMESSAGE and HOTKEY, and the tray icon's exit question.
#include "player/core/resident_commands.h"

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "platform/dialogs.h"
#include "player/core/commands.h"
#include "player/core/input_block.h"
#include "player/core/player.h"

namespace wrenly::core {

namespace {

// The tip's field holds 63 bytes and a terminator.
constexpr std::size_t kTipBytes = 63;

}  // namespace

void AskTrayExit(Player& player) {
  if (ShowMessageBox(player, text::Sjis("終了します"), platform::mb::kYesNo) ==
      platform::id::kYes) {
    throw ProgramEnd{0};
  }
}

void HandleEventWhileRunning(Player& player, const platform::Event& event) {
  if (event.kind == platform::EventKind::TrayRightClick) AskTrayExit(player);
}

// Cut before a character the 63 bytes would split, so that the tip never ends in half of one.
void CmdHintMessage(Player& player, MacroLine& line) {
  const std::string tip = player.EvaluateArgument(line, 1);
  if (player.resident.trayIcon) {
    player.desktop.resident().SetTrayTip(text::jHeadBytes(tip, kTipBytes));
  }
}

void CmdHotkey(Player& player, MacroLine& line) {
  std::string list = text::Sjis("【ホットキー一覧】") + player.EvaluateArgument(line, 1) + "\r\r";
  if (player.residentMode) {
    const ResidentState& resident = player.resident;
    for (int i = 0; i <= resident.count; ++i) {
      const HotkeyEntry& entry = resident.table[static_cast<std::size_t>(i)];
      if (entry.id != 0) list += entry.description + "\r";
    }
  } else {
    list += text::Sjis("\r常駐モードではありません\r");
  }
  ShowMessageBox(player, list);
}

}  // namespace wrenly::core
