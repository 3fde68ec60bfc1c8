// The four image slots: pictures that OPENGRAPH loads and CLOSEGRAPH frees, read by the image
// functions. They live as long as the player, from one run to the next, until its shutdown.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/image.h"
#include "player/expr/error_report.h"

namespace wrenly::expr {

class GraphSlots {
 public:
  static constexpr int kCount = 4;

  // The picture in slot n (1 to 4); nullptr when the slot is not in use.
  const platform::Image* InUse(int n) const;
  void Put(int n, platform::Image picture);
  void Free(int n);
  void FreeAll();

 private:
  std::array<std::optional<platform::Image>, kCount> slots_;  // slot n at n - 1
};

// The slot a value names, read as every integer is read; nullopt when it is not 1 to 4.
std::optional<int> SlotNumber(std::string_view value);

// The fatal reports about slots; `what` is the command word or function name with the slot
// arguments as given, joined by blanks.
[[noreturn]] void ReportBadSlotNumber(ErrorReport& errors, std::string_view what);
[[noreturn]] void ReportSlotInUse(ErrorReport& errors, std::string_view what);
[[noreturn]] void ReportSlotNotInUse(ErrorReport& errors, std::string_view what);

}  // namespace wrenly::expr
