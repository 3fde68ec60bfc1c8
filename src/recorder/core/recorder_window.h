// What the quit sequence asks of the recorder's window, whichever desktop shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenly::recorder {

// Every box of the recorder has this title.
inline constexpr std::string_view kCaption = "Scribbet V0.18a";

class RecorderWindow {
 public:
  virtual ~RecorderWindow() = default;
  // The text area as the user sees it, in UTF-8: the recorded lines and the user's own edits.
  virtual std::string MemoText() = 0;
  // The save dialog ("*.MAC", default extension ".MAC"): the chosen path in code page 932, or
  // nullopt when the user cancelled.
  virtual std::optional<std::string> AskSavePath() = 0;
  // A message box with the recorder's caption; text in code page 932, flags and answer as the
  // platform's dialogs take them.
  virtual int AskMessageBox(std::string_view text, unsigned flags) = 0;
};

// The two boxes of a fatal error; the caller then ends the recorder with exit code 1.
void ReportFatal(RecorderWindow& window, std::string_view text);

}  // namespace wrenly::recorder
