// The screen's size and single pixels, read through the reusable capture.
#include "platform/x11/x11_screen.h"

#include <algorithm>

namespace wrenly::x11 {

platform::Size X11Screen::ScreenSize() {
  Window root = None;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (display_.lost() || !XGetGeometry(display_.get(), display_.root(), &root, &x, &y, &width,
                                       &height, &border, &depth)) {
    return {};
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

platform::Colour X11Screen::Pixel(platform::Point p) {
  const platform::Size size = ScreenSize();
  if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height) {
    return platform::kInvalidColour;
  }
  platform::Colour colour = 0;
  if (!capture_.Capture({p.x, p.y, p.x + 1, p.y + 1}, &colour, 1)) return platform::kInvalidColour;
  return colour;
}

void X11Screen::Capture(const platform::Rect& rect, platform::Image& into) {
  platform::Reshape(into, rect);
  const platform::Size size = ScreenSize();
  const platform::Rect onScreen = platform::Intersection(rect, {0, 0, size.width, size.height});
  const bool whole = onScreen.left == rect.left && onScreen.top == rect.top &&
                     onScreen.right == rect.right && onScreen.bottom == rect.bottom;
  if (!whole) std::fill(into.pixels.begin(), into.pixels.end(), 0);
  if (onScreen.right <= onScreen.left || onScreen.bottom <= onScreen.top) return;
  // The copy goes straight into its place in the picture: no second full-screen buffer.
  const auto width = static_cast<std::size_t>(into.width);
  platform::Colour* to = into.pixels.data() +
                         static_cast<std::size_t>(onScreen.top - rect.top) * width +
                         static_cast<std::size_t>(onScreen.left - rect.left);
  if (!capture_.Capture(onScreen, to, width)) {
    std::fill(into.pixels.begin(), into.pixels.end(), 0);  // the server gave nothing: black
  }
}

}  // namespace wrenly::x11
