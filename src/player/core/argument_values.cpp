// Reading command arguments the way every command does.
#include "player/core/argument_values.h"

#include <string>

#include "common/text/int_or_default.h"
#include "player/core/macro_line.h"
#include "player/core/player.h"
#include "player/expr/point_text.h"

namespace wrenly::core {

std::int32_t IntArgument(Player& player, MacroLine& line, std::size_t n, std::int32_t fallback) {
  return text::IntOrDefault(player.Evaluate(line.arg[n]), fallback);
}

platform::Point PointArgument(Player& player, MacroLine& line, std::size_t n) {
  return expr::PointFromText(player.Evaluate(line.arg[n]));
}

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace wrenly::core
