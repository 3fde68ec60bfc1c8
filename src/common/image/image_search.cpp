// Image search in two stages. First a filter: the needle's rarest colour is looked for where it
// would lie at each offset, over the haystack's rows as they are stored, sixteen pixels at a
// time (which compiles to vector compares); only an offset that has it is compared pixel by
// pixel. On real screens and on the pictures that slow searches down (flat, noisy, repeated) that
// colour is rare, and the search costs about one read of the haystack. When it is common all
// the same, the pixel compares would grow with the needle's size: past a budget of about one
// haystack's worth of them the search starts again with rolling hashes, whose cost stays near
// width × height of the haystack whatever the pictures hold: the hash of every needle-sized
// window is reached from its neighbour's in constant time, and only a window whose hash equals
// the needle's is compared.
#include "common/image/image_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace wrenly::image {

namespace {

using platform::Colour;
using platform::Image;
using Hash = std::uint64_t;  // arithmetic modulo 2^64

// Odd multipliers with well-spread bits: one along a row, one down the rows.
constexpr Hash kAlong = 0x9E3779B97F4A7C15ULL;
constexpr Hash kDown = 0xC2B2AE3D27D4EB4FULL;

// Spreads the few bits in which similar colours differ over the whole hash.
Hash Spread(Colour c) { return (c ^ 0x5BD1E995ULL) * 0xFF51AFD7ED558CCDULL; }

Hash Power(Hash base, std::size_t exponent) {
  Hash result = 1;
  for (std::size_t i = 0; i < exponent; ++i) result *= base;
  return result;
}

std::size_t Width(const Image& image) { return static_cast<std::size_t>(image.width); }
std::size_t Height(const Image& image) { return static_cast<std::size_t>(image.height); }

const Colour* Row(const Image& image, std::size_t y) {
  return image.pixels.data() + y * Width(image);
}

// The hash of `width` pixels from `row`.
Hash RowHash(const Colour* row, std::size_t width) {
  Hash h = 0;
  for (std::size_t i = 0; i < width; ++i) h = h * kAlong + Spread(row[i]);
  return h;
}

// The hash of `count` row hashes from `rows`.
Hash ColumnHash(const Hash* rows, std::size_t count) {
  Hash h = 0;
  for (std::size_t j = 0; j < count; ++j) h = h * kDown + rows[j];
  return h;
}

bool MatchesAt(const Image& haystack, const Image& needle, std::size_t x, std::size_t y) {
  const std::size_t rowBytes = Width(needle) * sizeof(Colour);
  for (std::size_t j = 0; j < Height(needle); ++j) {
    if (std::memcmp(Row(haystack, y + j) + x, Row(needle, j), rowBytes) != 0) return false;
  }
  return true;
}

// The hashes of one block of up to kBlock neighbouring columns of offsets, worked out row by row
// so that each row's pixels are read in order.
constexpr std::size_t kBlock = 32;

struct Search {
  const Image& haystack;
  const Image& needle;
  Hash wanted;              // the needle's hash
  Hash leavingAlong;        // what a pixel leaving a row's window weighed in it
  Hash leavingDown;         // what a row leaving a column's window weighed in it
  std::size_t lastX;        // the last column of offsets
  std::vector<Hash> along;  // each row's window hash at the next column of offsets
  std::vector<Hash> block;  // row r, column i of the block at r * kBlock + i
  std::vector<Hash> down;   // the window hash of each column of the block at the current row
};

// Fills the block with the row hashes of the columns x0 to x0 + columns - 1, and moves each row's
// hash on to the column after them.
void HashBlock(Search& s, std::size_t x0, std::size_t columns) {
  const std::size_t width = Width(s.needle);
  for (std::size_t r = 0; r < s.along.size(); ++r) {
    const Colour* row = Row(s.haystack, r);
    Hash h = s.along[r];
    Hash* to = s.block.data() + r * kBlock;
    for (std::size_t i = 0; i < columns; ++i) {
      to[i] = h;
      const std::size_t x = x0 + i;
      if (x < s.lastX) h = (h - Spread(row[x]) * s.leavingAlong) * kAlong + Spread(row[x + width]);
    }
    s.along[r] = h;
  }
}

// The first match within the block's columns: the leftmost column that has one, its topmost row.
std::optional<platform::Point> SearchBlock(Search& s, std::size_t x0, std::size_t columns) {
  const std::size_t height = Height(s.needle);
  const std::size_t rows = s.along.size();
  std::fill(s.down.begin(), s.down.end(), 0);
  for (std::size_t j = 0; j < height; ++j) {
    for (std::size_t i = 0; i < columns; ++i)
      s.down[i] = s.down[i] * kDown + s.block[j * kBlock + i];
  }
  std::size_t best = columns;  // the leftmost column found so far
  std::size_t bestY = 0;
  for (std::size_t y = 0;; ++y) {
    for (std::size_t i = 0; i < best; ++i) {
      if (s.down[i] == s.wanted && MatchesAt(s.haystack, s.needle, x0 + i, y)) {
        best = i;
        bestY = y;
      }
    }
    if (best == 0 || y + height == rows) break;
    const Hash* leaving = s.block.data() + y * kBlock;
    const Hash* entering = s.block.data() + (y + height) * kBlock;
    for (std::size_t i = 0; i < best; ++i) {
      s.down[i] = (s.down[i] - leaving[i] * s.leavingDown) * kDown + entering[i];
    }
  }
  if (best == columns) return std::nullopt;
  return platform::Point{static_cast<int>(x0 + best), static_cast<int>(bestY)};
}

std::optional<platform::Point> FindByHashes(const Image& haystack, const Image& needle) {
  const std::size_t width = Width(needle);
  const std::size_t height = Height(needle);
  std::vector<Hash> needleRows(height);
  for (std::size_t j = 0; j < height; ++j) needleRows[j] = RowHash(Row(needle, j), width);
  Search s{haystack,
           needle,
           ColumnHash(needleRows.data(), height),
           Power(kAlong, width - 1),
           Power(kDown, height - 1),
           Width(haystack) - width,
           std::vector<Hash>(Height(haystack)),
           std::vector<Hash>(Height(haystack) * kBlock),
           std::vector<Hash>(kBlock)};
  for (std::size_t r = 0; r < s.along.size(); ++r) s.along[r] = RowHash(Row(haystack, r), width);
  for (std::size_t x0 = 0; x0 <= s.lastX; x0 += kBlock) {
    const std::size_t columns = std::min(kBlock, s.lastX + 1 - x0);
    HashBlock(s, x0, columns);
    if (auto found = SearchBlock(s, x0, columns)) return found;
  }
  return std::nullopt;
}

// The filter's key: a pixel of the needle whose colour the needle holds least often. Counting
// every colour of a large needle would cost more than the search, so at most kSample pixels,
// spread evenly, are counted; a rare colour is rare in most pictures it lies in.
struct Key {
  std::size_t x;
  std::size_t y;
  Colour colour;
};

Key RarestPixel(const Image& needle) {
  constexpr std::size_t kSample = 4096;
  const std::size_t count = needle.pixels.size();
  const std::size_t step = std::max<std::size_t>(1, count / kSample);
  std::vector<Colour> sample;
  for (std::size_t i = 0; i < count; i += step) sample.push_back(needle.pixels[i]);
  std::vector<Colour> sorted = sample;
  std::sort(sorted.begin(), sorted.end());
  std::size_t best = 0;
  std::size_t bestCount = count + 1;
  for (std::size_t i = 0; i < sample.size(); ++i) {
    const auto same = std::equal_range(sorted.begin(), sorted.end(), sample[i]);
    const auto n = static_cast<std::size_t>(same.second - same.first);
    if (n < bestCount) {
      best = i * step;
      bestCount = n;
    }
  }
  return {best % Width(needle), best / Width(needle), needle.pixels[best]};
}

constexpr std::size_t kLanes = 16;

// Whether any of the kLanes pixels from `p` has the colour: a fixed number of compares folded
// into one, which the compiler turns into a few vector instructions.
bool AnyOf(const Colour* p, Colour colour) {
  unsigned any = 0;
  for (std::size_t i = 0; i < kLanes; ++i) any |= static_cast<unsigned>(p[i] == colour);
  return any != 0;
}

// The filtered search. nullopt with `gaveUp` set when the budget of pixel compares ran out.
std::optional<platform::Point> FindByRarestPixel(const Image& haystack, const Image& needle,
                                                 bool& gaveUp) {
  const Key key = RarestPixel(needle);
  const std::size_t lastX = Width(haystack) - Width(needle);
  const std::size_t lastY = Height(haystack) - Height(needle);
  std::size_t budget = haystack.pixels.size() + Width(needle) * Height(needle);
  std::size_t bestX = lastX + 1;  // the leftmost column matched so far; rows go down in order,
  std::size_t bestY = 0;          // so a later match in that column is never better
  const auto tryAt = [&](std::size_t x, std::size_t y) {
    for (std::size_t j = 0; j < Height(needle); ++j) {
      budget -= std::min(budget, Width(needle));
      if (std::memcmp(Row(haystack, y + j) + x, Row(needle, j), Width(needle) * sizeof(Colour)) !=
          0) {
        return;
      }
    }
    bestX = x;
    bestY = y;
  };
  for (std::size_t y = 0; y <= lastY && bestX > 0; ++y) {
    // The key's pixel for the offsets x of this row, each column of offsets left of the best.
    const Colour* keys = Row(haystack, y + key.y) + key.x;
    std::size_t x = 0;
    for (; x + kLanes <= bestX; x += kLanes) {
      if (!AnyOf(keys + x, key.colour)) continue;
      for (std::size_t i = x; i < x + kLanes && i < bestX; ++i) {
        if (keys[i] == key.colour) tryAt(i, y);
      }
    }
    for (; x < bestX; ++x) {
      if (keys[x] == key.colour) tryAt(x, y);
    }
    if (budget == 0) {
      gaveUp = true;
      return std::nullopt;
    }
  }
  if (bestX > lastX) return std::nullopt;
  return platform::Point{static_cast<int>(bestX), static_cast<int>(bestY)};
}

}  // namespace

std::optional<platform::Point> FindImage(const Image& haystack, const Image& needle) {
  if (needle.width > haystack.width || needle.height > haystack.height) return std::nullopt;
  if (needle.width == 0 || needle.height == 0) return platform::Point{0, 0};
  bool gaveUp = false;
  const std::optional<platform::Point> found = FindByRarestPixel(haystack, needle, gaveUp);
  return gaveUp ? FindByHashes(haystack, needle) : found;
}

}  // namespace wrenly::image
