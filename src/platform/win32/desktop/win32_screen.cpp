// The screen's size, single pixels with GetPixel, rectangles through the kept DIB section.
#include "platform/win32/desktop/win32_screen.h"

#include <windows.h>

#include <algorithm>

namespace wrenly::platform::win32 {

Size Win32Screen::ScreenSize() {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// GetPixel's COLORREF is the language's 0x00BBGGRR, and its CLR_INVALID is kInvalidColour.
Colour Win32Screen::Pixel(Point p) {
  const Size size = ScreenSize();
  if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height) return kInvalidColour;
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return kInvalidColour;
  const COLORREF colour = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

Image Win32Screen::Capture(const Rect& rect) {
  Image image = BlackImage(rect);
  const Size size = ScreenSize();
  const Rect onScreen{std::max(rect.left, 0), std::max(rect.top, 0),
                      std::min(rect.right, size.width), std::min(rect.bottom, size.height)};
  if (onScreen.right <= onScreen.left || onScreen.bottom <= onScreen.top) return image;
  const auto imageWidth = static_cast<std::size_t>(image.width);
  Colour* to = image.pixels.data() +
               static_cast<std::size_t>(onScreen.top - rect.top) * imageWidth +
               static_cast<std::size_t>(onScreen.left - rect.left);
  copy_.Copy(onScreen, to, imageWidth);
  return image;
}

}  // namespace wrenly::platform::win32
