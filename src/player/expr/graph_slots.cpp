// The image slots and the reports about them, which the commands and the functions share.
#include "player/expr/graph_slots.h"

#include <string>

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"

namespace wrenly::expr {

namespace {

std::size_t Index(int n) { return static_cast<std::size_t>(n - 1); }

}  // namespace

const platform::Image* GraphSlots::InUse(int n) const {
  const auto& slot = slots_[Index(n)];
  return slot ? &*slot : nullptr;
}

void GraphSlots::Put(int n, platform::Image picture) { slots_[Index(n)] = std::move(picture); }

void GraphSlots::Free(int n) { slots_[Index(n)].reset(); }

void GraphSlots::FreeAll() {
  for (auto& slot : slots_) slot.reset();
}

std::optional<int> SlotNumber(std::string_view value) {
  const std::int32_t n = text::IntOrDefault(value, 0);
  if (n < 1 || n > GraphSlots::kCount) return std::nullopt;
  return n;
}

void ReportBadSlotNumber(ErrorReport& errors, std::string_view what) {
  ReportFatal(errors, text::Sjis("画像番号の指定が不正です : ") + std::string(what));
}

void ReportSlotInUse(ErrorReport& errors, std::string_view what) {
  ReportFatal(errors, text::Sjis("指定した画像番号は使用中です : ") + std::string(what));
}

void ReportSlotNotInUse(ErrorReport& errors, std::string_view what) {
  ReportFatal(errors, text::Sjis("指定した画像番号は使われていません : ") + std::string(what));
}

}  // namespace wrenly::expr
