// Resident mode's state: the hotkey table, the hotkey macro text, the tray icon and the
// joysticks' capture.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace wrenly::core {

inline constexpr int kFirstHotkeyId = 123;
inline constexpr int kMaxHotkeyEntries = 64;  // from the hotkey file; entry 0 is the call-up

struct HotkeyEntry {
  int id = 0;           // the registered hotkey's id; 0: not registered
  std::string keyName;  // as the key name table reads it: [F1], or one character
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  int firstLine = 0;  // in the hotkey macro text
  std::string description;
  int fileLine = 0;  // the "hotkey=" line's number in the hotkey file; 0: the TSR_hotkey option
};

struct ResidentState {
  std::array<HotkeyEntry, kMaxHotkeyEntries + 1> table;
  int count = 0;                       // entries 1..count come from the hotkey file
  int joystickEntry = 0;               // the last "[JOYBUTTON]" entry; 0: none
  std::vector<std::string> macroText;  // every line of the hotkey file but its "hotkey=" lines
  bool trayIcon = false;               // the tray icon is shown
  std::array<bool, 2> joystickCaptured{};
  bool joystickBusy = false;  // the joystick entry's macro runs

  // Lines first..last of entry i's macro; last < first when it has none.
  int FirstLine(int i) const { return table[static_cast<std::size_t>(i)].firstLine; }
  int LastLine(int i) const {
    return i < count ? FirstLine(i + 1) - 1 : static_cast<int>(macroText.size()) - 1;
  }
};

}  // namespace wrenly::core
