// Registering the hotkey table's entries with the desktop.
#include "player/shell/hotkey_registration.h"

#include "common/keys/key_name_table.h"
#include "common/text/encoding.h"
#include "player/core/input_block.h"

namespace wrenly::shell {

namespace {

enum class Attempt { Registered, Next, Stop };

int Modifiers(const core::HotkeyEntry& entry) {
  return (entry.alt ? platform::hotkey_mod::kAlt : 0) |
         (entry.ctrl ? platform::hotkey_mod::kControl : 0) |
         (entry.shift ? platform::hotkey_mod::kShift : 0);
}

void Tell(core::Player& player, const core::HotkeyEntry& entry, std::string_view outcome) {
  player.desktop.dialogs().Notify("hotkey " + entry.description + ": " + std::string(outcome));
}

// Tries until the key is registered, or the user moves on (Cancel) or gives up (No).
Attempt Register(core::Player& player, core::HotkeyEntry& entry, int code, int& nextId) {
  for (;;) {
    const int id = nextId++;
    if (player.desktop.resident().RegisterHotkey(id, Modifiers(entry), code)) {
      entry.id = id;
      Tell(player, entry, "registered as id " + std::to_string(id));
      return Attempt::Registered;
    }
    Tell(player, entry, "taken by another program");
    const int answer = core::ShowMessageBox(
        player,
        text::Sjis("　ホットキー\r\r") + entry.description +
            text::Sjis("\r\rの登録に失敗しました。再試行しますか？\r\r"
                       "はい → 再試行 ／ キャンセル→次のキー登録へ ／ いいえ → キー登録を終了"),
        platform::mb::kYesNoCancel);
    if (answer == platform::id::kNo) return Attempt::Stop;
    if (answer != platform::id::kYes) return Attempt::Next;
  }
}

}  // namespace

int RegisterHotkeys(core::Player& player) {
  core::ResidentState& resident = player.resident;
  int nextId = core::kFirstHotkeyId;
  int registered = 0;
  for (int i = 0; i <= resident.count; ++i) {
    core::HotkeyEntry& entry = resident.table[static_cast<std::size_t>(i)];
    entry.id = 0;
    if (entry.keyName.empty()) continue;
    const int code = keys::KeyCodeFromName(player.keyNames, entry.keyName);
    if (code < 0) {
      // The joystick's entry names no key on purpose.
      if (entry.keyName == "[JOYBUTTON]") continue;
      Tell(player, entry, "unknown key name");
      core::ShowMessageBox(player, text::Sjis("ホットキー ") + entry.description +
                                       text::Sjis(" はキーの指定が不正です。次の処理に移行します"));
      continue;
    }
    const Attempt attempt = Register(player, entry, code, nextId);
    if (attempt == Attempt::Registered) ++registered;
    if (attempt == Attempt::Stop) break;
  }
  return registered;
}

void UnregisterHotkeys(core::Player& player) {
  core::ResidentState& resident = player.resident;
  for (int i = 0; i <= resident.count; ++i) {
    core::HotkeyEntry& entry = resident.table[static_cast<std::size_t>(i)];
    if (entry.id > 0) player.desktop.resident().UnregisterHotkey(entry.id);
    entry.id = 0;
  }
}

}  // namespace wrenly::shell
