// Writing 24-bit Windows bitmaps.
#include "common/image/bitmap_writer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace wrenly::image {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
// 96 dots per inch, as the screens that pictures come from.
constexpr std::uint32_t kPixelsPerMetre = 3780;

void Put16(char*& at, std::uint32_t value) {
  *at++ = static_cast<char>(value & 0xFF);
  *at++ = static_cast<char>(value >> 8 & 0xFF);
}

void Put32(char*& at, std::uint32_t value) {
  Put16(at, value & 0xFFFF);
  Put16(at, value >> 16);
}

// 0x00BBGGRR as the three bytes a bitmap stores: blue, green, red, that is 0x00RRGGBB read as a
// little-endian number.
std::uint32_t Stored(platform::Colour c) {
  return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// Four pixels at a time make twelve bytes, written as three 32-bit words.
void WriteRow(const platform::Colour* from, std::size_t width, char* to) {
  static_assert(std::endian::native == std::endian::little, "the words are stored as they lie");
  std::size_t x = 0;
  for (; x + 4 <= width; x += 4, to += 12) {
    const std::uint32_t a = Stored(from[x]);
    const std::uint32_t b = Stored(from[x + 1]);
    const std::uint32_t c = Stored(from[x + 2]);
    const std::uint32_t d = Stored(from[x + 3]);
    const std::uint32_t words[3] = {a | b << 24, b >> 8 | c << 16, c >> 16 | d << 8};
    std::memcpy(to, words, sizeof words);
  }
  for (; x < width; ++x, to += 3) {
    const std::uint32_t v = Stored(from[x]);
    to[0] = static_cast<char>(v & 0xFF);
    to[1] = static_cast<char>(v >> 8 & 0xFF);
    to[2] = static_cast<char>(v >> 16);
  }
}

}  // namespace

void WriteBitmap(const platform::Image& picture, std::string& file) {
  const auto width = static_cast<std::size_t>(picture.width);
  const auto height = static_cast<std::size_t>(picture.height);
  const std::size_t stride = (width * 3 + 3) & ~std::size_t{3};
  const std::size_t offset = kFileHeaderBytes + kInfoHeaderBytes;
  file.resize(offset + stride * height);
  char* at = file.data();
  *at++ = 'B';
  *at++ = 'M';
  Put32(at, static_cast<std::uint32_t>(file.size()));
  Put32(at, 0);  // reserved
  Put32(at, static_cast<std::uint32_t>(offset));
  Put32(at, kInfoHeaderBytes);
  Put32(at, static_cast<std::uint32_t>(width));
  Put32(at, static_cast<std::uint32_t>(height));  // positive: the bottom row comes first
  Put16(at, 1);                                   // planes
  Put16(at, 24);                                  // bits per pixel
  Put32(at, 0);                                   // no compression
  Put32(at, static_cast<std::uint32_t>(stride * height));
  Put32(at, kPixelsPerMetre);
  Put32(at, kPixelsPerMetre);
  Put32(at, 0);            // colours used: none, there is no palette
  Put32(at, 0);            // important colours: all
  if (width == 0) return;  // rows of no pixels, however many
  for (std::size_t y = 0; y < height; ++y) {
    WriteRow(picture.pixels.data() + (height - 1 - y) * width, width,
             file.data() + offset + y * stride);
    std::fill_n(file.data() + offset + y * stride + width * 3, stride - width * 3, '\0');
  }
}

}  // namespace wrenly::image
