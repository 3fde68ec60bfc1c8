// The recorder's fatal error report.
#include "common/text/encoding.h"
#include "platform/dialogs.h"
#include "recorder/core/recorder_window.h"

namespace wrenly::recorder {

void ReportFatal(RecorderWindow& window, std::string_view text) {
  window.AskMessageBox(text::Sjis("Err：") + std::string(text), platform::mb::kSetForeground);
  window.AskMessageBox(text::Sjis("マクロを中断します"), platform::mb::kSetForeground);
}

}  // namespace wrenly::recorder
