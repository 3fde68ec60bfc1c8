// The resident player's start, its idle loop and what each event does.
#include "player/shell/resident_mode.h"

#include <optional>
#include <vector>

#include "common/text/encoding.h"
#include "player/core/driver.h"
#include "player/core/joystick.h"
#include "player/core/loader.h"
#include "player/core/macro_text.h"
#include "player/core/resident_commands.h"
#include "player/shell/hotkey_file.h"
#include "player/shell/hotkey_registration.h"
#include "player/shell/menu_mode.h"

namespace wrenly::shell {

namespace {

constexpr int kControl = 17;
constexpr int kShift = 16;
constexpr int kAlt = 18;

std::vector<std::string> HotkeyFileLines(core::Player& player, const std::string& path) {
  platform::FileContents file = player.desktop.system().ReadFile(path);
  if (!file.exists) ReportFatal(player.errors, path + text::Sjis(" が存在しません"));
  if (!file.read) ReportFatal(player.errors, path + text::Sjis(" を読めません : ") + file.error);
  int badLine = 0;
  const std::optional<std::string> text =
      core::MacroText(std::move(file.bytes), player.macroEncoding, badLine);
  if (!text) {
    ReportFatal(player.errors, path + text::Sjis(" の ") + std::to_string(badLine) +
                                   text::Sjis(" 行目に Shift-JIS に変換できない文字があります"));
  }
  return core::SplitMacroLines(*text);
}

void CaptureJoysticks(core::Player& player) {
  for (int which = 1; which <= 2; ++which) {
    player.resident.joystickCaptured[static_cast<std::size_t>(which - 1)] =
        player.desktop.resident().CaptureJoystick(which);
  }
  player.resident.joystickBusy = false;
}

// Without a tray the player stays resident all the same; only the exit by the icon is missing.
void ShowTrayIcon(core::Player& player) {
  player.resident.trayIcon = player.desktop.resident().AddTrayIcon(core::kCaption);
  if (!player.resident.trayIcon) {
    player.desktop.dialogs().Notify("no tray hosts icons here: resident without a tray icon");
  }
}

void RemoveTrayIcon(core::Player& player) {
  if (player.resident.trayIcon) player.desktop.resident().RemoveTrayIcon();
  player.resident.trayIcon = false;
}

// What came during the run's last line still belongs to the run.
void RunRange(core::Player& player, int entry) {
  const core::ResidentState& resident = player.resident;
  core::RunMacro(player, resident.macroText, resident.FirstLine(entry), resident.LastLine(entry));
  core::HandlePendingEvents(player);
}

// The call-up hotkey ends resident mode for good and opens the menu window.
[[noreturn]] void CallUpMenu(core::Player& player, PlayerOptions& options) {
  player.residentMode = false;
  UnregisterHotkeys(player);
  player.resident.count = 0;
  RemoveTrayIcon(player);
  RunMenuMode(player, options);
}

// Modifiers still held from the hotkey would otherwise mix into the macro's keys.
void RunHotkeyEntry(core::Player& player, const PlayerOptions& options, int entry) {
  if (options.TSR_release) {
    for (const int key : {kControl, kShift, kAlt}) player.synth.SendKey(key, true);
  }
  RunRange(player, entry);
}

void OnHotkey(core::Player& player, PlayerOptions& options, int id) {
  const core::ResidentState& resident = player.resident;
  if (resident.table[0].id == id) CallUpMenu(player, options);
  for (int i = 1; i <= resident.count; ++i) {
    if (resident.table[static_cast<std::size_t>(i)].id == id) {
      RunHotkeyEntry(player, options, i);
      return;
    }
  }
}

void OnJoystickButton(core::Player& player) {
  core::ResidentState& resident = player.resident;
  if (resident.joystickEntry == 0 || resident.joystickBusy) return;
  resident.joystickBusy = true;
  core::ReadJoystick(player, 0);
  RunRange(player, resident.joystickEntry);
  resident.joystickBusy = false;
}

}  // namespace

void RunResidentMode(core::Player& player, PlayerOptions& options, const std::string& hotkeyFile) {
  platform::Resident& desktop = player.desktop.resident();
  if (!desktop.Available()) {
    player.desktop.dialogs().Notify("resident mode is not part of this desktop yet");
    throw ProgramEnd{0};
  }
  player.residentMode = true;
  core::ResidentState& resident = player.resident;
  resident.table[0] = CallUpEntry(options.TSR_hotkey);
  const std::string path =
      hotkeyFile.empty() ? player.desktop.system().ProgramFolder() + "Wrenly.hot" : hotkeyFile;
  ReadHotkeyLines(HotkeyFileLines(player, path), resident);
  CaptureJoysticks(player);
  if (RegisterHotkeys(player) == 0) {
    ReportFatal(player.errors, text::Sjis("ホットキー指定がないか、登録が行われませんでした"));
  }
  ShowTrayIcon(player);
  for (;;) {
    const platform::Event event = desktop.WaitEvent();
    switch (event.kind) {
      case platform::EventKind::None:
        break;
      case platform::EventKind::Stop:
        throw ProgramEnd{event.code};
      case platform::EventKind::Hotkey:
        OnHotkey(player, options, event.code);
        break;
      case platform::EventKind::TrayRightClick:
        core::AskTrayExit(player);
        break;
      case platform::EventKind::JoystickButton:
        OnJoystickButton(player);
        break;
    }
  }
}

void EndResidentMode(core::Player& player) {
  core::ResidentState& resident = player.resident;
  for (int which = 1; which <= 2; ++which) {
    bool& captured = resident.joystickCaptured[static_cast<std::size_t>(which - 1)];
    if (captured) player.desktop.resident().ReleaseJoystick(which);
    captured = false;
  }
  RemoveTrayIcon(player);
  UnregisterHotkeys(player);
}

}  // namespace wrenly::shell
