// The screen as a picture: its size and the colour of its pixels.
#pragma once

#include "platform/geometry.h"
#include "platform/image.h"

namespace wrenly::platform {

struct Size {
  int width = 0;
  int height = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;
  virtual Size ScreenSize() = 0;
  // The colour shown at a screen point; kInvalidColour outside the screen.
  virtual Colour Pixel(Point p) = 0;
  // `into` becomes the picture of a rectangle in screen coordinates; the part that lies off the
  // screen is black, and an empty or inverted rectangle gives an empty picture. The picture's
  // buffer is reused: a caller that captures again and again keeps one, because fresh memory for
  // a whole screen costs more than the copy itself.
  virtual void Capture(const Rect& rect, Image& into) = 0;
};

}  // namespace wrenly::platform
