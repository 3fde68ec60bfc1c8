// The module's table of entry points: texts converted, Qt started on demand, failures kept for
// the loader.
#include "platform/qt_module.h"

#include <string>

#include "platform/dialog_rules/box_lines.h"
#include "platform/qt/box_title.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/stop_watch.h"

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

const char* LastErrorEntry() { return last_error.c_str(); }

constexpr ModuleTable kTable = {
    .version = kInterfaceVersion,
    .size = sizeof(ModuleTable),
    .messageBox = MessageBoxEntry,
    .watchStop = WatchStop,
    .processEvents = ProcessQtEvents,
    .lastError = LastErrorEntry,
    .shutdown = StopQt,
};

}  // namespace

}  // namespace wrenly::qt

extern "C" __attribute__((visibility("default"))) const wrenly::qt::ModuleTable* wrenly_qt_module(
    void) {
  return &wrenly::qt::kTable;
}
