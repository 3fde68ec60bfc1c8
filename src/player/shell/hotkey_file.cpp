// Reading the hotkey file and the call-up hotkey into the hotkey table.
#include "player/shell/hotkey_file.h"

#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"

namespace wrenly::shell {

namespace {

constexpr std::string_view kEntryStart = "hotkey=";
constexpr std::string_view kJoystickKey = "[JOYBUTTON]";

bool StartsEntry(std::string_view line) {
  return line.size() >= kEntryStart.size() &&
         text::AsciiLower(line.substr(0, kEntryStart.size())) == kEntryStart;
}

// The key name up to the first blank; the modifier words anywhere in the rest, also inside
// other words (a description "SALT" sets ALT).
core::HotkeyEntry EntryOf(std::string_view spec) {
  core::HotkeyEntry entry;
  const std::size_t blank = spec.find(' ');
  entry.keyName = std::string(spec.substr(0, blank));
  const std::string_view rest =
      blank == std::string_view::npos ? std::string_view{} : spec.substr(blank + 1);
  entry.shift = text::jPos("SHIFT", rest) > 0;
  entry.ctrl = text::jPos("CTRL", rest) > 0;
  entry.alt = text::jPos("ALT", rest) > 0;
  return entry;
}

}  // namespace

void ReadHotkeyLines(const std::vector<std::string>& lines, core::ResidentState& state) {
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    const std::string& line = lines[number - 1];
    if (!StartsEntry(line)) {
      state.macroText.push_back(line);
      continue;
    }
    if (state.count == core::kMaxHotkeyEntries) return;
    const std::string description = line.substr(kEntryStart.size());
    core::HotkeyEntry entry = EntryOf(text::jUpperCase(description));
    entry.description = description;
    entry.firstLine = static_cast<int>(state.macroText.size());
    entry.fileLine = static_cast<int>(number);
    state.table[static_cast<std::size_t>(++state.count)] = entry;
    if (entry.keyName.starts_with(kJoystickKey)) state.joystickEntry = state.count;
  }
}

core::HotkeyEntry CallUpEntry(std::string_view tsrHotkey) {
  core::HotkeyEntry entry = EntryOf(tsrHotkey);
  if (entry.keyName.empty()) return entry;
  const std::size_t blank = tsrHotkey.find(' ');
  const std::string_view rest =
      blank == std::string_view::npos ? std::string_view{} : tsrHotkey.substr(blank + 1);
  entry.description =
      entry.keyName + " " + std::string(rest) + text::Sjis(" : Wrenly メニュー呼び出し");
  return entry;
}

}  // namespace wrenly::shell
