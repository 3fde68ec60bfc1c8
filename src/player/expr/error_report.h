// How the player's modules raise the error reports of the macro language.
#pragma once

#include <string_view>

namespace wrenly {

// Thrown to unwind to the top of the program, where the one shutdown path runs and `exitCode`
// becomes the exit code. Caught only in main and in test harnesses.
struct ProgramEnd {
  int exitCode;
};

class ErrorReport {
 public:
  virtual ~ErrorReport() = default;
  // Shows "Err：" and the message. A fatal report, or a continuable one that the user declines,
  // ends the program by throwing ProgramEnd{1}; an accepted continuable one returns.
  virtual void ReportError(std::string_view message, bool fatal) = 0;
};

// A fatal report: never returns.
[[noreturn]] void ReportFatal(ErrorReport& errors, std::string_view message);

}  // namespace wrenly
