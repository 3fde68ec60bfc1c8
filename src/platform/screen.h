// The screen as a picture: its size and the colour of its pixels.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace wrenly::platform {

struct Size {
  int width = 0;
  int height = 0;
};

// A colour as the macro language writes it: 0x00BBGGRR.
using Colour = std::uint32_t;
// What a pixel outside the screen reads as.
inline constexpr Colour kInvalidColour = 0xFFFFFFFF;

class Screen {
 public:
  virtual ~Screen() = default;
  virtual Size ScreenSize() = 0;
  // The colour shown at a screen point; kInvalidColour outside the screen.
  virtual Colour Pixel(Point p) = 0;
};

}  // namespace wrenly::platform
