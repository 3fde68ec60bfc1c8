// GETTITLE and ACTIVATE-WINDOW: the foreground window's title, and a window brought to the front.
#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/core/commands.h"
#include "player/core/input_block.h"
#include "player/core/waits.h"

namespace wrenly::core {

namespace {

// A title is read into a buffer of 256 bytes: at most 255, never half a character.
constexpr std::size_t kTitleBytes = 255;

// The variable argument 1 names as written; %0 when it names none.
std::int32_t VariableOrZero(Player& player, const MacroLine& line) {
  const auto variable =
      player.variables.LookupVariable(line.arg[1], player.env.options.varError, player.errors);
  return variable ? variable->position : 0;
}

// The questions of ACTIVATE-WINDOW carry no flag but their buttons. Yes ends the program.
void AskWhetherToStop(Player& player, const std::string& question) {
  const int answer =
      player.desktop.dialogs().AskMessageBox(question, kCaption, platform::mb::kYesNo);
  EndIfStopRequested(player.desktop.session());
  if (answer == platform::id::kYes) throw ProgramEnd{1};
}

}  // namespace

void CmdGetTitle(Player& player, MacroLine& line) {
  const std::int32_t position = VariableOrZero(player, line);
  platform::TopWindows& windows = player.desktop.windows();
  const std::string title(text::jHeadBytes(windows.Title(windows.Foreground()), kTitleBytes));
  player.variables.SetVariableAt(position, title);
  if (text::jUpperCase(line.arg[2]) == "TRUE" && (title.empty() || title == kCaption)) {
    player.errors.ReportError(text::Sjis("GetTitle でタイトルを取得できなかったか、Wrenly "
                                         "自身のタイトルを取得しました。何らかの誤りと思われます"),
                              false);
  }
}

// The player has no window of its own to bring to the front first: the window is activated
// directly, with the desktop's strongest means.
void CmdActivateWindow(Player& player, MacroLine& line) {
  const std::string title = player.EvaluateArgument(line, 1);
  platform::TopWindows& windows = player.desktop.windows();
  const platform::WindowId window = windows.FindByTitle(title);
  const bool suspended = SuspendInputBlockIfActive(player);
  if (window == platform::kNoWindow) {
    AskWhetherToStop(player, text::Sjis("Activate-Window で [ ") + title +
                                 text::Sjis(" ] が見つかりません。") + "\r" +
                                 text::Sjis("マクロを中断しますか？"));
  } else if (!windows.Activate(window)) {
    AskWhetherToStop(player, text::Sjis("Activate-Window で Window をアクティブにできません。"
                                        "マクロを中断しますか？"));
  }
  ResumeInputBlockIfSuspended(player, suspended);
}

}  // namespace wrenly::core
