// The fatal form of the error report.
#include "player/expr/error_report.h"

namespace wrenly {

void ReportFatal(ErrorReport& errors, std::string_view message) {
  errors.ReportError(message, true);
  throw ProgramEnd{1};  // a report that returned from a fatal error still ends the program
}

}  // namespace wrenly
