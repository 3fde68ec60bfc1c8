// The random function's generator: a 32-bit linear congruential sequence.
#pragma once

#include <cstdint>

#include "player/expr/expr_environment.h"

namespace wrenly::expr {

// The player seeds the generator once, from the clock, when it initialises; tests seed it as
// they like.
inline void SeedRandom(ExprEnvironment& env, std::uint32_t seed) { env.randomSeed = seed; }

// Advances the seed (seed * 134775813 + 1, modulo 2^32) and gives the upper 32 bits of
// range * seed: a number from 0 to range - 1.
inline std::uint32_t NextRandom(std::uint32_t& seed, std::uint32_t range) {
  seed = seed * 134775813u + 1u;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(range) * seed) >> 32);
}

}  // namespace wrenly::expr
