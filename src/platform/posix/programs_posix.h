// Programs on POSIX: command lines split as Windows splits them and started with posix_spawn,
// documents opened with the desktop's opener (xdg-open).
#pragma once

#include "platform/programs.h"

namespace wrenly::platform::posix {

class PosixPrograms : public Programs {
 public:
  // The program is the command line's first word, found on PATH unless it names a folder; the
  // words go to it in UTF-8. A program that does not wait is reaped when it ends.
  ProgramStart Start(std::string_view commandLine, bool waitFor) override;
  // xdg-open with the document in UTF-8. A document that is neither a file nor a URL cannot be
  // opened, so it is refused before anything starts. Waiting means waiting for xdg-open.
  ProgramStart Open(std::string_view document, bool waitFor) override;
};

}  // namespace wrenly::platform::posix
