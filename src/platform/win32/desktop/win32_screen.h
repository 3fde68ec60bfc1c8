// The Windows screen as a picture: its size and its pixels, read through GDI.
#pragma once

#include "platform/screen.h"
#include "platform/win32/desktop/screen_copy.h"

namespace wrenly::platform::win32 {

class Win32Screen final : public Screen {
 public:
  // The primary screen's size, read anew each time: the screen may be resized meanwhile.
  Size ScreenSize() override;
  Colour Pixel(Point p) override;
  // The part of the rectangle on the screen is copied; the rest is black.
  void Capture(const Rect& rect, Image& into) override;

 private:
  ScreenCopy copy_;
};

}  // namespace wrenly::platform::win32
