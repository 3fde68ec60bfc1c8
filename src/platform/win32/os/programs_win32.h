// Programs on Windows: command lines started with CreateProcessW, documents opened with
// ShellExecuteExW, both in UTF-16 converted from code page 932.
#pragma once

#include "platform/programs.h"

namespace wrenly::platform::win32 {

class Win32Programs final : public Programs {
 public:
  // The player's own start-up information, environment and current folder; no handles
  // inherited; CREATE_DEFAULT_ERROR_MODE.
  ProgramStart Start(std::string_view commandLine, bool waitFor) override;
  // The verb "open", shown normally, without the system's own error box. A document whose
  // program the system starts in no new process (one that runs already) gives nothing to wait
  // for.
  ProgramStart Open(std::string_view document, bool waitFor) override;
};

}  // namespace wrenly::platform::win32
