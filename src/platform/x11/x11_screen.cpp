// The screen's size and single pixels, read through the reusable capture.
#include "platform/x11/x11_screen.h"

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
  if (!capture_.Capture({p.x, p.y, p.x + 1, p.y + 1}, pixels_)) return platform::kInvalidColour;
  return pixels_[0];
}

}  // namespace wrenly::x11
