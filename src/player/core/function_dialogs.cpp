// The player's dialogs as the functions show them.
#include "player/core/function_dialogs.h"

#include "player/core/input_block.h"
#include "player/core/player.h"
#include "player/core/waits.h"

namespace wrenly::core {

int FunctionDialogs::MessageBox(std::string_view text, unsigned flags) {
  return ShowMessageBox(player_, text, flags);
}

// Cancel gives the text back exactly as the macro gave it, also beyond the box's line.
std::string FunctionDialogs::InputBox(std::string_view caption, std::string_view prompt,
                                      std::string_view initial) {
  const bool suspended = SuspendInputBlockIfActive(player_);
  platform::TextAnswer answer = player_.desktop.dialogs().AskText(caption, prompt, initial);
  EndIfStopRequested(player_.desktop.session());
  ResumeInputBlockIfSuspended(player_, suspended);
  if (answer.kind == platform::TextAnswerKind::Ok) return std::move(answer.text);
  return std::string(initial);
}

bool FunctionDialogs::SuspendInputBlock() { return SuspendInputBlockIfActive(player_); }

void FunctionDialogs::ResumeInputBlock(bool suspended) {
  ResumeInputBlockIfSuspended(player_, suspended);
}

}  // namespace wrenly::core
