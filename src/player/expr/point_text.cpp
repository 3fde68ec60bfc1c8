// Reading a point from a value.
#include "player/expr/point_text.h"

#include <string>

#include "common/text/int_or_default.h"
#include "common/text/sjis.h"

namespace wrenly::expr {

platform::Point PointFromText(std::string_view value) {
  std::string rest(value);
  const std::string x = text::jSplitAt(rest, ",");
  return {text::IntOrDefault(x, 0), text::IntOrDefault(rest, 0)};
}

}  // namespace wrenly::expr
