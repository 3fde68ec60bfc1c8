// Points as the language writes them: two integers joined by a comma.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace wrenly::expr {

// Cut at the first ","; each half read as an integer, 0 when it is not one.
platform::Point PointFromText(std::string_view value);

}  // namespace wrenly::expr
