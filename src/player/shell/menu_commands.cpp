// Record and edit: programs started beside the player, which then ends.
#include "player/shell/menu_commands.h"

#include "common/text/encoding.h"
#include "player/core/input_block.h"
#include "player/core/waits.h"
#include "player/shell/options.h"

namespace wrenly::shell {

namespace {

// The recorder's file in the program folder: CMake names it for the system built for.
constexpr std::string_view kRecorderFile = WRENLY_RECORDER_FILE;

// Starts a command line and lets it run on its own; false when it could not be started.
bool StartProgram(core::Player& player, const std::string& commandLine) {
  return player.desktop.programs().Start(commandLine, false).started;
}

// A path as one word of a command line, whatever blanks it holds.
std::string Quoted(const std::string& path) { return '"' + path + '"'; }

// The default editor is the one every Windows has; where it is missing (Linux), the desktop's own
// program for the file opens it.
bool OpenWithTheDefaultEditor(core::Player& player, std::string_view editor,
                              const std::string& file) {
  return editor == kDefaultEditor && player.desktop.programs().Open(file, false).started;
}

}  // namespace

void StartRecorder(core::Player& player, const std::string& folder) {
  const std::string recorder = folder + std::string(kRecorderFile);
  if (!StartProgram(player, Quoted(recorder))) {
    ReportFatal(player.errors, text::Sjis("実行できません：") + recorder);
  }
  throw ProgramEnd{0};
}

void EditFile(core::Player& player, std::string_view editor) {
  const std::optional<std::string> chosen = player.desktop.menuWindow().AskOpenFile(
      text::Sjis("メニュー or マクロファイル (*.MAC;*.MNU)|*.MAC;*.MNU"));
  EndIfStopRequested(player.desktop.session());
  if (chosen && !StartProgram(player, std::string(editor) + " " + Quoted(*chosen)) &&
      !OpenWithTheDefaultEditor(player, editor, *chosen)) {
    core::ShowMessageBox(player, text::Sjis("Err:実行できません：") + std::string(editor));
  }
  throw ProgramEnd{0};
}

}  // namespace wrenly::shell
