// The module's table of entry points: texts converted, Qt started on demand, failures kept for
// the loader.
#include "platform/qt_module.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/encoding.h"
#include "platform/dialog_rules/box_lines.h"
#include "platform/dialog_rules/input_box.h"
#include "platform/qt/activity_wait.h"
#include "platform/qt/box_title.h"
#include "platform/qt/input_box.h"
#include "platform/qt/message_box.h"
#include "platform/qt/player_window.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/stop_watch.h"
#include "platform/qt/tray_icon.h"

namespace wrenly::qt {

namespace {

std::string last_error;

int MessageBoxEntry(const char* text_cp932, const char* caption_cp932, unsigned flags) {
  last_error.clear();
  if (!StartQt(last_error)) return 0;
  const int answer = RunMessageBox(dialog_rules::BoxLines(text_cp932 != nullptr ? text_cp932 : ""),
                                   BoxTitle(caption_cp932 != nullptr ? caption_cp932 : ""), flags);
  if (answer == 0) last_error = "the message box closed without an answer";
  return answer;
}

std::string_view OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// A stop closes the box without an answer (0); Escape and closing it are Cancel (2).
int InputBoxEntry(const char* caption_cp932, const char* prompt_cp932, const char* initial_cp932,
                  char* out_cp932, std::size_t out_size) {
  last_error.clear();
  if (out_size == 0 || !StartQt(last_error)) return 0;
  bool stopped = false;
  const std::optional<std::string> line =
      RunInputBox(BoxTitle(OrEmpty(caption_cp932)), dialog_rules::BoxLines(OrEmpty(prompt_cp932)),
                  text::Cp932ToUtf8(dialog_rules::InputBoxLine(OrEmpty(initial_cp932))), stopped);
  if (stopped) return 0;
  if (!line) return 2;
  const std::string cp932 = dialog_rules::InputBoxLine(text::Utf8ToCp932(*line));
  const std::size_t length = std::min(cp932.size(), out_size - 1);
  std::memcpy(out_cp932, cp932.data(), length);
  out_cp932[length] = '\0';
  return 1;
}

int ShowMenuEntry(int left, int top, int width, int height, const char* const* captions_cp932,
                  int count, const char* title_cp932) {
  last_error.clear();
  if (!StartQt(last_error)) return -2;
  std::vector<std::string> captions;
  for (int i = 0; i < count; ++i) captions.emplace_back(captions_cp932[i]);
  return ShowPlayerMenu({left, top, width, height}, captions, title_cp932);
}

const char* AskOpenFileEntry(const char* filter_cp932) {
  static std::string chosen;
  last_error.clear();
  if (!StartQt(last_error)) return nullptr;
  const std::optional<std::string> path = AskOpenFile(filter_cp932);
  if (!path) return nullptr;
  chosen = *path;
  return chosen.c_str();
}

// The memo exists only once the display was shown with Qt running; before, nothing is appended.
bool step_shown = false;

bool ShowStepDisplayEntry(int left, int top, int width, int height, int fontSize,
                          const char* title_cp932) {
  last_error.clear();
  if (!StartQt(last_error)) return false;
  ShowStepDisplay({left, top, width, height}, fontSize, title_cp932);
  step_shown = true;
  return true;
}

void AppendStepLineEntry(const char* line_cp932) {
  if (step_shown) AppendStepLine(line_cp932);
}

void EndStepDisplayEntry(int width, int height) {
  if (step_shown) EndStepDisplay(width, height);
}

const char* StepTextEntry() {
  static std::string text;
  text = step_shown ? StepText() : std::string();
  return text.c_str();
}

const char* LastErrorEntry() { return last_error.c_str(); }

bool AddTrayIconEntry(const char* tip_cp932, TrayClick onRightClick, void* context) {
  last_error.clear();
  if (!StartQt(last_error)) return false;
  return ShowTrayIcon(OrEmpty(tip_cp932), onRightClick, context, last_error);
}

void SetTrayTipEntry(const char* tip_cp932) { SetTrayTip(OrEmpty(tip_cp932)); }

// The icon belongs to Qt's application and must go before it.
void ShutdownEntry() {
  RemoveTrayIcon();
  StopQt();
}

constexpr ModuleTable kTable = {
    .version = kInterfaceVersion,
    .size = sizeof(ModuleTable),
    .messageBox = MessageBoxEntry,
    .watchStop = WatchStop,
    .processEvents = ProcessQtEvents,
    .lastError = LastErrorEntry,
    .showMenu = ShowMenuEntry,
    .askOpenFile = AskOpenFileEntry,
    .showStepDisplay = ShowStepDisplayEntry,
    .appendStepLine = AppendStepLineEntry,
    .endStepDisplay = EndStepDisplayEntry,
    .stepText = StepTextEntry,
    .shutdown = ShutdownEntry,
    .inputBox = InputBoxEntry,
    .addTrayIcon = AddTrayIconEntry,
    .setTrayTip = SetTrayTipEntry,
    .removeTrayIcon = RemoveTrayIcon,
    .waitForActivity = WaitForActivity,
};

}  // namespace

}  // namespace wrenly::qt

extern "C" __attribute__((visibility("default"))) const wrenly::qt::ModuleTable* wrenly_qt_module(
    void) {
  return &wrenly::qt::kTable;
}
