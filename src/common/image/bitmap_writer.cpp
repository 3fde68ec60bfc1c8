// Writing 24-bit Windows bitmaps.
#include "common/image/bitmap_writer.h"

#include <cstdint>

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
    const platform::Colour* from = picture.pixels.data() + (height - 1 - y) * width;
    auto* to = reinterpret_cast<unsigned char*>(file.data() + offset + y * stride);
    for (std::size_t x = 0; x < width; ++x, to += 3) {
      const platform::Colour c = from[x];  // 0x00BBGGRR; a bitmap stores blue, green, red
      to[0] = static_cast<unsigned char>(c >> 16);
      to[1] = static_cast<unsigned char>(c >> 8);
      to[2] = static_cast<unsigned char>(c);
    }
    for (std::size_t pad = width * 3; pad < stride; ++pad) *to++ = 0;
  }
}

}  // namespace wrenly::image
