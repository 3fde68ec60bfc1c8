// The module's C entry points: texts converted, Qt started on demand, failures kept for the loader.
#include "platform/qt/qt_module.h"

#include <string>

#include "platform/qt/box_text.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_application.h"

namespace {

std::string last_error;

}  // namespace

#define WRENLY_QT_EXPORT __attribute__((visibility("default")))

extern "C" {

WRENLY_QT_EXPORT int wrenly_qt_interface_version(void) { return wrenly::qt::kInterfaceVersion; }

WRENLY_QT_EXPORT int wrenly_qt_message_box(const char* text_cp932, const char* caption_cp932,
                                           unsigned flags) {
  last_error.clear();
  if (!wrenly::qt::StartQt(last_error)) return 0;
  const int answer = wrenly::qt::RunMessageBox(
      wrenly::qt::BoxText(text_cp932 != nullptr ? text_cp932 : ""),
      wrenly::qt::BoxTitle(caption_cp932 != nullptr ? caption_cp932 : ""), flags);
  if (answer == 0) last_error = "the message box closed without an answer";
  return answer;
}

WRENLY_QT_EXPORT void wrenly_qt_process_events(void) { wrenly::qt::ProcessQtEvents(); }

WRENLY_QT_EXPORT const char* wrenly_qt_last_error(void) { return last_error.c_str(); }

WRENLY_QT_EXPORT void wrenly_qt_shutdown(void) { wrenly::qt::StopQt(); }

}  // extern "C"
