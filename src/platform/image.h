// A picture in the macro language's colours: one contiguous buffer of 0x00BBGGRR pixels.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace wrenly::platform {

// A colour as the macro language writes it: 0x00BBGGRR.
using Colour = std::uint32_t;
// What a pixel outside a picture reads as.
inline constexpr Colour kInvalidColour = 0xFFFFFFFF;

// No picture is made or read with more pixels (512 MiB of them): a rectangle or a file header
// that asks for more is a mistake or an attack, and must not take the memory of the machine.
inline constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 27;

// One channel of a packed pixel, as the bits of `mask` hold it, brought to 8 bits: the top 8 of a
// wider channel, a narrower one stretched so that its largest value becomes 255.
inline unsigned ChannelTo8Bits(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t value = (pixel & mask) >> shift;
  // A mask with gaps counts as a wide one.
  const auto bits = static_cast<int>(std::bit_width(mask >> shift));
  return bits >= 8 ? static_cast<unsigned>(value >> (bits - 8))
                   : static_cast<unsigned>(value * 255 / ((std::uint32_t{1} << bits) - 1));
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;  // row by row from the top, each row from the left

  // kInvalidColour outside the picture.
  Colour At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return kInvalidColour;
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Gives `image` the size of the rectangle, none when the rectangle is empty or inverted; the
// rectangle holds at most kMaxImagePixels, as its caller has made sure. The buffer is kept and
// only grown: the pixels are then whatever it held, for the caller to write.
inline void Reshape(Image& image, const Rect& rect) {
  const bool empty = rect.right <= rect.left || rect.bottom <= rect.top;
  image.width = empty ? 0 : static_cast<int>(std::int64_t{rect.right} - rect.left);
  image.height = empty ? 0 : static_cast<int>(std::int64_t{rect.bottom} - rect.top);
  image.pixels.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height));
}

}  // namespace wrenly::platform
