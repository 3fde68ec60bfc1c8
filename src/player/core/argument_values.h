// Reading command arguments the way every command does: integers with a default, points.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"

namespace wrenly::core {

struct Player;
struct MacroLine;

// The value of argument n read as an integer, `fallback` when it is not one.
std::int32_t IntArgument(Player& player, MacroLine& line, std::size_t n, std::int32_t fallback);

// The value of argument n cut at its first ","; each half an integer, 0 when it is not one.
platform::Point PointArgument(Player& player, MacroLine& line, std::size_t n);

// Screen arithmetic wraps around as the language's 32-bit arithmetic does.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b);

}  // namespace wrenly::core
