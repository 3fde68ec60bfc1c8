// The recording kept when the recorder is ended before it could save it (a stop signal, a
// logoff, a fatal error), and given back at the next start.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system.h"

namespace wrenly::recorder {

// Beside Wrenly.MAC, which it never replaces: the user decides at the next quit what to keep.
inline constexpr std::string_view kRecoveryFileName = "Wrenly-recovered.MAC";

class RecoveryFile {
 public:
  // `folder` is the program folder, ending in its separator; `system` outlives the file.
  RecoveryFile(platform::System& system, const std::string& folder)
      : system_(system), path_(folder + std::string(kRecoveryFileName)) {}

  const std::string& path() const { return path_; }

  // Writes the text area's text (UTF-8) as macro lines. A character that code page 932 cannot
  // hold becomes "?": nothing else of the recording is given up for it. An empty text keeps
  // nothing.
  platform::WriteOutcome Keep(std::string_view memoUtf8);
  // The lines (code page 932) of a recovery file left by an earlier run; nullopt when there is
  // none or it cannot be read.
  std::optional<std::vector<std::string>> Lines();
  // Once the recording is saved as Wrenly.MAC, nothing is left to recover.
  void Forget();

 private:
  platform::System& system_;
  std::string path_;
};

}  // namespace wrenly::recorder
