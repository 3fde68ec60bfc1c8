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

// One round trip: the server refuses a point beyond the screen's edge, whatever size the screen
// has now, so its size need not be asked first.
platform::Colour X11Screen::Pixel(platform::Point p) {
  if (p.x < 0 || p.y < 0) return platform::kInvalidColour;
  if (!capture_.Capture({p.x, p.y, p.x + 1, p.y + 1}, pixels_)) return platform::kInvalidColour;
  return pixels_[0];
}

platform::Image X11Screen::Capture(const platform::Rect& rect) {
  platform::Image image = platform::BlackImage(rect);
  const platform::Size size = ScreenSize();
  const platform::Rect onScreen{std::max(rect.left, 0), std::max(rect.top, 0),
                                std::min(rect.right, size.width),
                                std::min(rect.bottom, size.height)};
  if (onScreen.right <= onScreen.left || onScreen.bottom <= onScreen.top) return image;
  if (!capture_.Capture(onScreen, pixels_)) return image;
  const auto rowLength = static_cast<std::size_t>(onScreen.right - onScreen.left);
  const auto imageWidth = static_cast<std::size_t>(image.width);
  platform::Colour* to = image.pixels.data() +
                         static_cast<std::size_t>(onScreen.top - rect.top) * imageWidth +
                         static_cast<std::size_t>(onScreen.left - rect.left);
  for (const platform::Colour* from = pixels_.data(); from != pixels_.data() + pixels_.size();
       from += rowLength, to += imageWidth) {
    std::copy_n(from, rowLength, to);
  }
  return image;
}

}  // namespace wrenly::x11
