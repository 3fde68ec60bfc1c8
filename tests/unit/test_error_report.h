// A test double for the error report: records every report and ends the run like the real one.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "player/expr/error_report.h"

namespace wrenly::test {

class RecordingErrorReport : public ErrorReport {
 public:
  explicit RecordingErrorReport(bool accept = true) : acceptContinuable(accept) {}

  // Records (message, fatal); a fatal report, or a continuable one the "user" declines, ends
  // the program as the real report does.
  void ReportError(std::string_view message, bool fatal) override {
    reports.emplace_back(std::string(message), fatal);
    if (fatal || !acceptContinuable) throw ProgramEnd{1};
  }

  std::vector<std::pair<std::string, bool>> reports;
  bool acceptContinuable;
};

}  // namespace wrenly::test
