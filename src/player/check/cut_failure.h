// The reports of the player's own splitter and tables, taken as problems of the line being
// checked instead of ending a run.
#pragma once

#include <string>
#include <string_view>

#include "player/expr/error_report.h"

namespace wrenly::check {

// Thrown by CutFailureReport once it holds the message.
struct CutFailed {};

class CutFailureReport : public ErrorReport {
 public:
  void ReportError(std::string_view text, bool /*fatal*/) override {
    message = text;
    throw CutFailed{};
  }
  std::string message;
};

}  // namespace wrenly::check
