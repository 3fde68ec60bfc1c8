// KEY: keys and buttons of the key notation, typed and clicked.
#include "player/core/commands.h"
#include "player/core/input_block.h"
#include "player/input/key_command.h"
#include "player/input/key_sequence.h"

namespace wrenly::core {

namespace {

// KEY types keys, not text: a character no key of the keyboard types (kana, kanji, full-width
// forms) types nothing. Saying so once per line, each such character named once, shows the
// author why and which commands type text.
void NoticeUntyped(platform::Dialogs& dialogs, const input::UntypedCharacters& untyped) {
  if (untyped.empty()) return;
  dialogs.Notify("KEY: no key types " + untyped.characters() +
                 ", so nothing was typed for them; SEND and PASTE type text");
}

}  // namespace

// The keys go out with input blocking lifted, so that the user's own keys cannot be in the way.
void CmdKey(Player& player, MacroLine& line) {
  const std::string sequence = input::KeySequenceOfArguments(
      line.tail, player.variables, player.env.options.varError, player.errors);
  const bool suspended = SuspendInputBlockIfActive(player);
  const input::UntypedCharacters untyped = input::PlayKeySequence(
      player.synth, player.keyNames, player.errors, player.desktop.session(), sequence);
  ResumeInputBlockIfSuspended(player, suspended);
  NoticeUntyped(player.desktop.dialogs(), untyped);
}

}  // namespace wrenly::core
