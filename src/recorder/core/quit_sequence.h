// Saving the recording when the user quits: backups, the default macro, a copy under a chosen
// name and its entry in the player's menu file.
#pragma once

#include <string>

#include "platform/system.h"
#include "recorder/core/recorder_options.h"
#include "recorder/core/recorder_window.h"

namespace wrenly::recorder {

inline constexpr std::string_view kMacroFileName = "Wrenly.MAC";

enum class QuitEnd {
  Ended,     // the recorder ends with exit code 0
  Fatal,     // reported; the recorder ends with exit code 1
  StayOpen,  // a step was abandoned with a message; the recording is still in the window
};

class QuitSequence {
 public:
  // `folder` is the program folder, ending in its separator; all three outlive the sequence.
  QuitSequence(platform::System& system, std::string folder, const RecorderOptions& options)
      : system_(system), folder_(std::move(folder)), options_(options) {}

  // The whole sequence; the caller has stopped recording. It may run again after StayOpen.
  QuitEnd Run(RecorderWindow& window);

 private:
  std::string BackupPath(int number) const;
  // Empty when done; otherwise the fatal text.
  std::string RotateBackups(const std::string& macroPath);
  QuitEnd FileCopy(RecorderWindow& window, const std::string& macroPath);
  bool AddMenuEntry(RecorderWindow& window, const std::string& copyPath);

  platform::System& system_;
  std::string folder_;
  const RecorderOptions& options_;
  // The backups turn over once: a sequence run again after an abandoned step would otherwise
  // push the oldest backup out for each try while Wrenly.MAC is not yet replaced, or push the
  // new Wrenly.MAC into the backups when a later step was abandoned.
  bool rotated_ = false;
};

// The name a menu entry gets for a saved file: the name without its folder, cut before its
// first ".".
std::string MenuEntryTitle(std::string_view path);

}  // namespace wrenly::recorder
