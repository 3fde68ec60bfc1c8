// The player's error report: the "Err：" box, then ending or the continue question.
#pragma once

#include "player/expr/error_report.h"

namespace wrenly::core {

struct Player;

class PlayerErrorReport : public ErrorReport {
 public:
  explicit PlayerErrorReport(Player& player) : player_(player) {}
  void ReportError(std::string_view message, bool fatal) override;

 private:
  Player& player_;
};

}  // namespace wrenly::core
