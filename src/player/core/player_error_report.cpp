// The one error report of the player.
#include "player/core/player_error_report.h"

#include "common/text/encoding.h"
#include "player/core/input_block.h"
#include "player/core/player.h"

namespace wrenly::core {

namespace {

int Box(Player& player, std::string_view text, unsigned flags = 0) {
  return player.desktop.dialogs().MessageBox(text, kCaption, flags | platform::mb::kSetForeground);
}

}  // namespace

// Input blocking stays suspended for the whole report; it comes back only when the run goes on.
void PlayerErrorReport::ReportError(std::string_view message, bool fatal) {
  const bool blocked = player_.state.blockCountdown > 0;
  if (blocked) SuspendInputBlock(player_);
  Box(player_, text::Sjis("Err：") + std::string(message));
  if (fatal) {
    Box(player_, text::Sjis("マクロを中断します"));
    throw ProgramEnd{1};
  }
  if (Box(player_, text::Sjis("マクロを継続しますか？"), platform::mb::kYesNo) !=
      platform::id::kYes) {
    throw ProgramEnd{1};
  }
  if (blocked) ResumeInputBlock(player_);
}

}  // namespace wrenly::core
