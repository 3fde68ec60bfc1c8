// The screen as a picture: its size and the colour of its pixels.
#pragma once

#include <algorithm>
#include <cstddef>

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

// How every screen makes a capture: `into` takes the rectangle's size, and `copy(onScreen, to,
// stride)` copies the part on the screen into its place, each row `stride` pixels after the one
// above it; it answers false when the system gave nothing. All the rest reads as black, also
// what an earlier picture left in the buffer.
template <typename CopyOnScreen>
void CaptureClipped(const Rect& rect, Size screen, Image& into, CopyOnScreen copy) {
  Reshape(into, rect);
  const Rect onScreen = Intersection(rect, {0, 0, screen.width, screen.height});
  const bool visible = onScreen.right > onScreen.left && onScreen.bottom > onScreen.top;
  const bool whole = visible && onScreen.left == rect.left && onScreen.top == rect.top &&
                     onScreen.right == rect.right && onScreen.bottom == rect.bottom;
  if (!whole) std::fill(into.pixels.begin(), into.pixels.end(), 0);
  if (!visible) return;
  const auto width = static_cast<std::size_t>(into.width);
  Colour* to = into.pixels.data() + static_cast<std::size_t>(onScreen.top - rect.top) * width +
               static_cast<std::size_t>(onScreen.left - rect.left);
  if (!copy(onScreen, to, width)) std::fill(into.pixels.begin(), into.pixels.end(), 0);
}

}  // namespace wrenly::platform
