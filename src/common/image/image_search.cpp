// Image search by rolling hashes: the hash of every needle-sized window of the haystack is
// reached from its neighbour's in constant time, so one pass over the offsets in the language's
// order finds the candidates, and only a candidate whose hash equals the needle's is compared
// pixel by pixel. The cost stays near width × height of the haystack whatever the pictures hold;
// a scan that compares at every offset takes up to the needle's size times longer on pictures
// that almost match everywhere (a flat screen, a repeated pattern).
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

}  // namespace

std::optional<platform::Point> FindImage(const Image& haystack, const Image& needle) {
  if (needle.width > haystack.width || needle.height > haystack.height) return std::nullopt;
  if (needle.width == 0 || needle.height == 0) return platform::Point{0, 0};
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

}  // namespace wrenly::image
