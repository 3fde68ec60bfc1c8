// Text into other programs' windows: PASTE, PASTEKEY, AUTOPASTE and the paste behind them, SEND,
// and SET-IME.
#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/core/commands.h"
#include "player/core/input_block.h"
#include "player/expr/caret.h"
#include "player/input/key_sequence.h"

namespace wrenly::core {

namespace {

constexpr int kShift = 16;
constexpr int kInsert = 45;

// SEND's optional second argument: "1" or "CHAR" sends every character as a character, "2" or
// "IMECHAR" every one as an input method's; anything else chooses by the character's width.
platform::CharMessages CharMessagesOf(const std::string& mode) {
  if (mode == "1" || mode == "CHAR") return platform::CharMessages::Char;
  if (mode == "2" || mode == "IMECHAR") return platform::CharMessages::ImeChar;
  return platform::CharMessages::ByWidth;
}

void TriggerPaste(Player& player) {
  const std::string& setting = player.pasteKey;
  platform::Desktop& desktop = player.desktop;
  if (setting.empty()) {
    player.synth.SendKey(kShift, false);
    player.synth.SendKey(kInsert, false);
    player.synth.SendKey(kInsert, true);
    player.synth.SendKey(kShift, true);
  } else if (text::EqualsIgnoringCase(setting, "API-CARET")) {
    desktop.textEntry().PasteAt(expr::CaretScreenPosition(desktop));
  } else if (text::EqualsIgnoringCase(setting, "API-MOUSE")) {
    desktop.textEntry().PasteAt(desktop.input().GetPointer());
  } else {
    input::PlayKeySequence(player.synth, player.keyNames, player.errors, desktop.session(),
                           setting);
  }
}

}  // namespace

void PasteText(Player& player, std::string_view text) {
  player.desktop.clipboard().SetText(text);
  const bool suspended = SuspendInputBlockIfActive(player);
  TriggerPaste(player);
  ResumeInputBlockIfSuspended(player, suspended);
}

void CmdPaste(Player& player, MacroLine& line) {
  PasteText(player, player.EvaluateArgument(line, 1));
}

void CmdPasteKey(Player& player, MacroLine& line) {
  player.pasteKey = player.EvaluateArgument(line, 1);
}

void CmdAutoPaste(Player& player, MacroLine& line) {
  player.autoPaste = text::jUpperCase(player.EvaluateArgument(line, 1)) == "ON";
}

void CmdSend(Player& player, MacroLine& line) {
  const std::string characters = player.EvaluateArgument(line, 1);
  const platform::CharMessages messages =
      CharMessagesOf(text::jUpperCase(player.EvaluateArgument(line, 2)));
  platform::Desktop& desktop = player.desktop;
  desktop.textEntry().SendCharacters(expr::CaretScreenPosition(desktop), characters, messages);
}

void CmdSetIme(Player& player, MacroLine& line) {
  player.desktop.textEntry().SetImeOpen(text::jUpperCase(player.EvaluateArgument(line, 1)) ==
                                        "TRUE");
}

}  // namespace wrenly::core
