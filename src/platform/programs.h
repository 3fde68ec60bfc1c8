// Starting programs and opening documents, and waiting for what was started.
#pragma once

#include <memory>
#include <string_view>

namespace wrenly::platform {

// A program that was started and is waited for.
class StartedProgram {
 public:
  virtual ~StartedProgram() = default;
  // Has it not ended yet? Asking costs no wait.
  virtual bool Running() = 0;
};

struct ProgramStart {
  bool started = false;
  // What to wait for: set only when the caller asked to wait and the system gave a process.
  std::unique_ptr<StartedProgram> program;
};

class Programs {
 public:
  virtual ~Programs() = default;
  // Starts a command line (code page 932), split into words as Windows splits its command lines
  // (double quotes group words), in the player's environment and current folder. With
  // `waitFor`, the result holds the program to wait for; otherwise it runs on on its own.
  virtual ProgramStart Start(std::string_view commandLine, bool waitFor) = 0;
  // Opens a document (code page 932) with the program the desktop associates with it.
  virtual ProgramStart Open(std::string_view document, bool waitFor) = 0;
};

}  // namespace wrenly::platform
