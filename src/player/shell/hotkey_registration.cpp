// Registering the hotkey table's entries with the desktop.
#include "player/shell/hotkey_registration.h"

#include "common/keys/key_name_table.h"
#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/core/input_block.h"

namespace wrenly::shell {

namespace {

enum class Attempt { Registered, Next, Stop };

int Modifiers(const core::HotkeyEntry& entry) {
  return (entry.alt ? platform::hotkey_mod::kAlt : 0) |
         (entry.ctrl ? platform::hotkey_mod::kControl : 0) |
         (entry.shift ? platform::hotkey_mod::kShift : 0);
}

// A description as long as a line can be is cut where a box and a notice stay readable.
constexpr int kLongestShownDescription = 64;

std::string Shown(const core::HotkeyEntry& entry) {
  if (text::jLength(entry.description) <= kLongestShownDescription) return entry.description;
  return text::jCopy(entry.description, 1, kLongestShownDescription) + "...";
}

void Tell(core::Player& player, const core::HotkeyEntry& entry, std::string_view outcome) {
  player.desktop.dialogs().Notify("hotkey " + Shown(entry) + ": " + std::string(outcome));
}

// The hotkey file names a key as a bracketed name of the key table or as one character; the key
// table reads more (the first character of a longer text, [OEM-] numbers beyond the keyboard's
// codes), which a hotkey would then take silently for another key.
int HotkeyCode(const core::Player& player, std::string_view keyName) {
  const int code = keys::KeyCodeFromName(player.keyNames, keyName);
  const bool bracketed = keyName.starts_with('[') && keyName.ends_with(']') && keyName.size() > 2;
  if (!bracketed && text::jLength(keyName) != 1) return -1;
  return code >= 1 && code <= 255 ? code : -1;
}

// The format's message, and where the entry stands, for the user to find it.
void TellInvalidKey(core::Player& player, const core::HotkeyEntry& entry) {
  const std::string where = entry.fileLine > 0
                                ? text::Sjis("（ホットキーファイルの ") +
                                      std::to_string(entry.fileLine) + text::Sjis(" 行目）")
                                : text::Sjis("（Wrenly.INI の TSR_hotkey）");
  Tell(player, entry,
       entry.fileLine > 0 ? "unknown key name in line " + std::to_string(entry.fileLine)
                          : "unknown key name in TSR_hotkey");
  core::ShowMessageBox(player, text::Sjis("ホットキー ") + Shown(entry) +
                                   text::Sjis(" はキーの指定が不正です。次の処理に移行します") +
                                   "\r\r" + where);
}

// A hotkey that no retry can register: said with its reason, and the next entry follows.
void TellUnregistrable(core::Player& player, const core::HotkeyEntry& entry,
                       platform::HotkeyOutcome::Kind kind) {
  const bool missing = kind == platform::HotkeyOutcome::Kind::NoSuchKey;
  Tell(player, entry,
       missing ? "the keyboard has no such key"
               : "kept by the system (the keymap makes it a console switch or a server action), "
                 "so it would never fire");
  core::ShowMessageBox(
      player, text::Sjis("ホットキー ") + Shown(entry) + text::Sjis(" は登録できません：") +
                  text::Sjis(missing ? "このキーはキーボードにありません"
                                     : "このキーの組み合わせはシステムが使います"
                                       "（仮想端末の切り替えなど）。押しても届きません"));
}

// Tries until the key is registered, or the user moves on (Cancel) or gives up (No).
Attempt Register(core::Player& player, core::HotkeyEntry& entry, int code, int& nextId) {
  for (;;) {
    const int id = nextId++;
    const platform::HotkeyOutcome outcome =
        player.desktop.resident().RegisterHotkey(id, Modifiers(entry), code);
    if (outcome) {
      entry.id = id;
      Tell(player, entry, "registered as id " + std::to_string(id));
      return Attempt::Registered;
    }
    if (outcome.kind != platform::HotkeyOutcome::Kind::Taken) {
      TellUnregistrable(player, entry, outcome.kind);
      return Attempt::Next;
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
    // An empty TSR_hotkey asks for no call-up hotkey; the joystick's entry names no key on
    // purpose. An entry of the file with no key is a mistake, told as any other key name.
    if (i == 0 && entry.keyName.empty()) continue;
    if (entry.keyName == "[JOYBUTTON]") continue;
    const int code = HotkeyCode(player, entry.keyName);
    if (code < 0) {
      TellInvalidKey(player, entry);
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
