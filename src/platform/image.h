// A picture in the macro language's colours: one contiguous buffer of 0x00BBGGRR pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace wrenly::platform {

// A colour as the macro language writes it: 0x00BBGGRR.
using Colour = std::uint32_t;
// What a pixel outside a picture reads as.
inline constexpr Colour kInvalidColour = 0xFFFFFFFF;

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

// A black picture of the rectangle's size; empty when the rectangle is empty or inverted.
inline Image BlackImage(const Rect& rect) {
  Image image;
  if (rect.right <= rect.left || rect.bottom <= rect.top) return image;
  image.width = rect.right - rect.left;
  image.height = rect.bottom - rect.top;
  image.pixels.assign(
      static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);
  return image;
}

}  // namespace wrenly::platform
