// Image search by rolling hashes: the hash of every needle-sized window of the haystack is
// reached from its neighbour's in constant time, so one pass over the offsets in the language's
// order finds the candidates, and only a candidate whose hash equals the needle's is compared
// pixel by pixel. The cost stays near width × height of the haystack whatever the pictures hold;
// a scan that compares at every offset takes up to the needle's size times longer on pictures
// that almost match everywhere (a flat screen, a repeated pattern).
#include "common/image/image_search.h"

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

// Every row's window hash moves one pixel to the right, from column x to x + 1.
void MoveRight(const Image& haystack, std::size_t x, std::size_t width, Hash leaving,
               std::vector<Hash>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Colour* row = Row(haystack, r);
    rows[r] = (rows[r] - Spread(row[x]) * leaving) * kAlong + Spread(row[x + width]);
  }
}

// The first row of column x whose window has the needle's hash and its pixels.
std::optional<std::size_t> SearchColumn(const Image& haystack, const Image& needle, std::size_t x,
                                        const std::vector<Hash>& rows, Hash wanted, Hash leaving) {
  const std::size_t height = Height(needle);
  Hash h = ColumnHash(rows.data(), height);
  for (std::size_t y = 0;; ++y) {
    if (h == wanted && MatchesAt(haystack, needle, x, y)) return y;
    if (y + height == rows.size()) return std::nullopt;
    h = (h - rows[y] * leaving) * kDown + rows[y + height];
  }
}

}  // namespace

std::optional<platform::Point> FindImage(const Image& haystack, const Image& needle) {
  if (needle.width > haystack.width || needle.height > haystack.height) return std::nullopt;
  if (needle.width == 0 || needle.height == 0) return platform::Point{0, 0};
  const std::size_t width = Width(needle);
  const std::size_t height = Height(needle);
  std::vector<Hash> needleRows(height);
  for (std::size_t j = 0; j < height; ++j) needleRows[j] = RowHash(Row(needle, j), width);
  const Hash wanted = ColumnHash(needleRows.data(), height);
  const Hash leavingAlong = Power(kAlong, width - 1);
  const Hash leavingDown = Power(kDown, height - 1);
  std::vector<Hash> rows(Height(haystack));
  for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = RowHash(Row(haystack, r), width);
  for (std::size_t x = 0;; ++x) {
    if (auto y = SearchColumn(haystack, needle, x, rows, wanted, leavingDown)) {
      return platform::Point{static_cast<int>(x), static_cast<int>(*y)};
    }
    if (x + width == Width(haystack)) return std::nullopt;
    MoveRight(haystack, x, width, leavingAlong, rows);
  }
}

}  // namespace wrenly::image
