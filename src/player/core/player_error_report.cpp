// The one error report of the player.
#include "player/core/player_error_report.h"

#include "common/text/encoding.h"
#include "player/core/input_block.h"
#include "player/core/player.h"

namespace wrenly::core {

// Input blocking stays suspended for the whole report; it comes back only when the run goes on.
void PlayerErrorReport::ReportError(std::string_view message, bool fatal) {
  const bool suspended = SuspendInputBlockIfActive(player_);
  PlayerMessageBox(player_, text::Sjis("Err：") + std::string(message));
  if (fatal) {
    PlayerMessageBox(player_, text::Sjis("マクロを中断します"));
    throw ProgramEnd{1};
  }
  if (PlayerMessageBox(player_, text::Sjis("マクロを継続しますか？"), platform::mb::kYesNo) !=
      platform::id::kYes) {
    throw ProgramEnd{1};
  }
  ResumeInputBlockIfSuspended(player_, suspended);
}

}  // namespace wrenly::core
