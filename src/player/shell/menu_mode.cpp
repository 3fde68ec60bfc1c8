// The menu-window mode: the menu file chosen and read, the window placed, the picks handled.
#include "player/shell/menu_mode.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/core/driver.h"
#include "player/core/file_names.h"
#include "player/core/input_block.h"
#include "player/core/macro_text.h"
#include "player/core/waits.h"
#include "player/shell/menu_commands.h"
#include "player/shell/menu_file.h"
#include "player/shell/menu_placement.h"

namespace wrenly::shell {

namespace {

constexpr std::size_t kTitleChars = 127;

// The fixed items come first, in this order; each caption begins with its own key character.
enum FixedItem { kRecord, kRunDefault, kExit, kSwitch, kEdit, kFixedItems };

std::vector<std::string> FixedCaptions() {
  return {text::Sjis("^_記録"), text::Sjis("\\_実行"), text::Sjis("- 終了"), text::Sjis("[ 切替"),
          text::Sjis("] 編集")};
}

struct Menu {
  core::Player& player;
  PlayerOptions& options;
  std::string folder;
  std::string startupTitle;  // the title of the window in front when the player started
  std::vector<SwitchEntry> switchList;
  std::vector<MenuEntry> entries;
};

// The recorder reads the name of the menu file it adds entries to from here. The menu goes on
// without it, so a refusal is told, not fatal.
void WriteMenuFileKey(Menu& menu, const std::string& name) {
  const platform::WriteOutcome outcome = menu.player.desktop.system().profiles().Write(
      menu.folder + "Scribbet.INI", "Options", "menufile", name);
  if (!outcome.written) {
    menu.player.desktop.dialogs().Notify(
        text::Sjis("Scribbet.INI に menufile を書き込めません : ") + outcome.error);
  }
}

// The text of a menu file, or nullopt after a box that says why there is none: the menu then
// holds the fixed items alone and stays usable.
std::optional<std::string> MenuFileText(core::Player& player, const std::string& path) {
  platform::FileContents file = player.desktop.system().ReadFile(path);
  std::string problem;
  if (!file.exists) problem = path + text::Sjis(" が存在しません");
  if (file.exists && !file.read) {
    EndIfStopRequested(player.desktop.session());
    problem = path + text::Sjis(" を読めません : ") + file.error;
  }
  int badLine = 0;
  std::optional<std::string> text;
  if (problem.empty()) text = core::MacroText(std::move(file.bytes), player.macroEncoding, badLine);
  if (problem.empty() && !text) {
    problem = path + text::Sjis(" の ") + std::to_string(badLine) +
              text::Sjis(" 行目に Shift-JIS に変換できない文字があります");
  }
  if (!problem.empty()) core::ShowMessageBox(player, text::Sjis("Err：") + problem);
  return text;
}

// Builds the menu from a menu file: the one chosen in the switch dialog, or, without one,
// "Wrenly.MNU" or the file the switch list gives for the window the user came from.
void SetMenu(Menu& menu, const std::optional<std::string>& chosen) {
  menu.entries.clear();
  std::string name = "Wrenly.MNU";
  if (chosen) {
    name = std::string(core::FileNameOf(*chosen));
  } else if (menu.options.menuchange) {
    const std::string switched = SwitchedMenuFile(menu.switchList, menu.startupTitle);
    if (!switched.empty()) name = switched;
  }
  WriteMenuFileKey(menu, name);
  // A chosen file is read where it lies, not from the program folder under its name.
  const std::optional<std::string> text =
      MenuFileText(menu.player, chosen ? *chosen : menu.folder + name);
  if (text) menu.entries = ReadMenuEntries(*text);
}

void ReadSwitchListFile(Menu& menu) {
  const std::string path = menu.folder + "Wrenly.LST";
  if (!menu.player.desktop.system().FileExists(path)) return;
  const std::optional<std::string> text = MenuFileText(menu.player, path);
  if (text) menu.switchList = ReadSwitchList(*text);
}

bool IsAbsolute(std::string_view target) {
  return text::jPos(":\\", target) > 0 || text::jCopy(target, 2, 1) == ":" ||
         target.starts_with('/');
}

// A menu-file item: the first entry of that caption runs, a file or a single line.
[[noreturn]] void RunEntry(Menu& menu, const std::string& caption) {
  std::string target;
  for (const MenuEntry& entry : menu.entries) {
    if (entry.caption == caption) {
      target = entry.target;
      break;
    }
  }
  if (target.starts_with("__")) {
    core::ExecuteLine(menu.player, target.substr(2));
    throw ProgramEnd{0};
  }
  core::RunMacro(menu.player, IsAbsolute(target) ? target : menu.folder + target);
  throw ProgramEnd{0};
}

// The switch command: a macro chosen runs; any other file becomes the menu, opened again.
void SwitchMenu(Menu& menu) {
  const std::optional<std::string> chosen = menu.player.desktop.menuWindow().AskOpenFile(
      text::Sjis("メニューorマクロファイル (*.MNU,*.MAC)|*.MNU;*.MAC"));
  EndIfStopRequested(menu.player.desktop.session());
  if (!chosen) return;
  if (text::AsciiUpper(core::Extension(*chosen)) == ".MAC") {
    core::RunMacro(menu.player, *chosen);
    throw ProgramEnd{0};
  }
  SetMenu(menu, chosen);
}

// Every command but the switch ends the program.
void Pick(Menu& menu, int item) {
  switch (item) {
    case kRecord:
      StartRecorder(menu.player, menu.player.desktop.system().ExecutableFolder());
    case kRunDefault:
      core::RunMacro(menu.player, menu.folder + "Wrenly.MAC");
      throw ProgramEnd{0};
    case kExit:
      throw ProgramEnd{0};
    case kSwitch:
      SwitchMenu(menu);
      return;
    case kEdit:
      EditFile(menu.player, menu.options.editor);
    default:
      RunEntry(menu, menu.entries[static_cast<std::size_t>(item - kFixedItems)].caption);
  }
}

// One opening of the menu at its place; returns when it is to be opened again.
void OpenMenu(Menu& menu) {
  core::Player& player = menu.player;
  core::Wait(player, menu.options.menuwait);
  const platform::Size screen = player.desktop.screen().ScreenSize();
  const MenuPlacement placement = PlaceMenuWindow(menu.options, player.desktop.input().GetPointer(),
                                                  screen.width, screen.height);
  if (placement.pointer) player.desktop.input().SetPointer(*placement.pointer);
  std::vector<std::string> captions = FixedCaptions();
  for (const MenuEntry& entry : menu.entries) captions.push_back(entry.caption);
  const platform::MenuChoice choice =
      player.desktop.menuWindow().ShowMenu(placement.window, captions);
  EndIfStopRequested(player.desktop.session());
  // A pick that is no item of the menu closed it all the same.
  if (choice.outcome != platform::MenuOutcome::Picked || choice.item < 0 ||
      static_cast<std::size_t>(choice.item) >= captions.size()) {
    throw ProgramEnd{0};
  }
  Pick(menu, choice.item);
}

}  // namespace

void RunMenuMode(core::Player& player, PlayerOptions& options) {
  platform::TopWindows& windows = player.desktop.windows();
  Menu menu{player,
            options,
            player.desktop.system().ProgramFolder(),
            text::jCopy(windows.Title(windows.Foreground()), 1, kTitleChars),
            {},
            {}};
  if (!player.desktop.system().FileExists(menu.folder + "Wrenly.MNU")) {
    ReportFatal(player.errors, menu.folder + text::Sjis("Wrenly.MNU が存在しません"));
  }
  ReadSwitchListFile(menu);
  SetMenu(menu, std::nullopt);
  for (;;) OpenMenu(menu);
}

}  // namespace wrenly::shell
