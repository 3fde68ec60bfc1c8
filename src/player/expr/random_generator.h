// The random function's generator: a 32-bit linear congruential sequence.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/clock.h"
#include "player/expr/expr_environment.h"

namespace wrenly::expr {

// Seeds the generator; the player does so once, when it initialises, and tests as they like.
inline void SeedRandom(ExprEnvironment& env, std::uint32_t seed) { env.randomSeed = seed; }

// The seed the player starts from: the one the desktop fixes, or else the local time to the
// millisecond, so that every run draws differently (the tick count will not do: the headless
// desktop's starts at 0 in every run).
inline std::uint32_t StartingSeed(platform::Clock& clock) {
  if (const auto fixed = clock.FixedRandomSeed()) return *fixed;
  namespace chrono = std::chrono;
  const platform::LocalDateTime t = clock.Now();
  const chrono::sys_days day{chrono::year{t.year} / chrono::month{static_cast<unsigned>(t.month)} /
                             chrono::day{static_cast<unsigned>(t.day)}};
  const auto moment = day + chrono::hours{t.hour} + chrono::minutes{t.minute} +
                      chrono::seconds{t.second} + chrono::milliseconds{t.millisecond};
  return static_cast<std::uint32_t>(
      chrono::duration_cast<chrono::milliseconds>(moment.time_since_epoch()).count());
}

// Advances the seed (seed * 134775813 + 1, modulo 2^32) and gives the upper 32 bits of
// range * seed: a number from 0 to range - 1.
inline std::uint32_t NextRandom(std::uint32_t& seed, std::uint32_t range) {
  seed = seed * 134775813u + 1u;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(range) * seed) >> 32);
}

}  // namespace wrenly::expr
