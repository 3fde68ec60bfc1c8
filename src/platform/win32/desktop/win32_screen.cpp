// The screen's size, single pixels with GetPixel, rectangles through the kept DIB section.
#include "platform/win32/desktop/win32_screen.h"

#include <windows.h>

#include <cstddef>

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

void Win32Screen::Capture(const Rect& rect, Image& into) {
  CaptureClipped(rect, ScreenSize(), into,
                 [this](const Rect& onScreen, Colour* to, std::size_t stride) {
                   return copy_.Copy(onScreen, to, stride);
                 });
}

}  // namespace wrenly::platform::win32
