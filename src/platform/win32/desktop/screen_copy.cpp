// BitBlt from the screen's device context into a top-down DIB section.
#include "platform/win32/desktop/screen_copy.h"

namespace wrenly::platform::win32 {

namespace {

// The DIB holds 0x00RRGGBB; the language's colours are 0x00BBGGRR.
Colour FromDib(std::uint32_t pixel) {
  return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

}  // namespace

ScreenCopy::~ScreenCopy() { Release(); }

bool ScreenCopy::Copy(const Rect& onScreen, Colour* to, std::size_t stride) {
  const int width = onScreen.right - onScreen.left;
  const int height = onScreen.bottom - onScreen.top;
  if (!Prepare(width, height)) return false;
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return false;
  const BOOL copied =
      BitBlt(dc_, 0, 0, width, height, screen, onScreen.left, onScreen.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  if (!copied) return false;
  GdiFlush();  // the bits are read directly
  const auto rowLength = static_cast<std::size_t>(width);
  const std::uint32_t* from = bits_;
  for (int row = 0; row < height; ++row, from += rowLength, to += stride) {
    for (std::size_t x = 0; x < rowLength; ++x) to[x] = FromDib(from[x]);
  }
  return true;
}

bool ScreenCopy::Prepare(int width, int height) {
  if (bitmap_ != nullptr && width == width_ && height == height_) return true;
  Release();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: rows from the top, as an Image
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HDC dc = CreateCompatibleDC(nullptr);
  if (bitmap == nullptr || dc == nullptr) {
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (dc != nullptr) DeleteDC(dc);
    return false;
  }
  old_ = SelectObject(dc, bitmap);
  dc_ = dc;
  bitmap_ = bitmap;
  bits_ = static_cast<const std::uint32_t*>(bits);
  width_ = width;
  height_ = height;
  return true;
}

void ScreenCopy::Release() {
  if (dc_ == nullptr) return;
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  old_ = nullptr;
  bits_ = nullptr;
}

}  // namespace wrenly::platform::win32
