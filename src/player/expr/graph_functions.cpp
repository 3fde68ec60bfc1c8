// The image functions, reading the pictures of the image slots.
#include "player/expr/graph_functions.h"

#include <cstdio>

#include "common/image/image_search.h"
#include "common/text/int_or_default.h"
#include "player/expr/evaluator.h"
#include "player/expr/graph_slots.h"
#include "player/expr/operators.h"
#include "player/expr/point_text.h"

namespace wrenly::expr {

namespace {

// The picture in the slot a value names, or the fatal report that `what` names.
const platform::Image& Picture(Evaluator& evaluator, std::optional<int> n, std::string_view what) {
  const GraphSlots* slots = evaluator.Env().graphs;
  const platform::Image* picture = slots == nullptr ? nullptr : slots->InUse(*n);
  if (picture == nullptr) ReportSlotNotInUse(evaluator.Errors(), what);
  return *picture;
}

}  // namespace

std::string ColourText(platform::Colour colour) {
  char text[9];
  std::snprintf(text, sizeof text, "%X", colour);
  return text;
}

std::string FnGetGraphPixel(Evaluator& evaluator, CallArguments& args) {
  const std::string what = "getgraphpixel " + args.Value(0);
  const std::optional<int> n = SlotNumber(args.Value(0));
  if (!n) ReportBadSlotNumber(evaluator.Errors(), what);
  const platform::Point p = PointFromText(args.Value(1));
  return ColourText(Picture(evaluator, n, what).At(p.x, p.y));
}

std::string FnSearchGraph(Evaluator& evaluator, CallArguments& args) {
  const std::string what = "searchgraph " + args.Value(0) + " " + args.Value(1);
  const std::optional<int> a = SlotNumber(args.Value(0));
  const std::optional<int> b = SlotNumber(args.Value(1));
  if (!a || !b) ReportBadSlotNumber(evaluator.Errors(), what);
  const platform::Image& haystack = Picture(evaluator, a, what);
  const platform::Image& needle = Picture(evaluator, b, what);
  const auto found = image::FindImage(haystack, needle);
  if (!found) return TruthText(false);
  return text::IntToText(found->x) + "," + text::IntToText(found->y);
}

}  // namespace wrenly::expr
