// The X screen as a picture: its size and its pixels.
#pragma once

#include "platform/screen.h"
#include "platform/x11/x11_capture.h"
#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

class X11Screen : public platform::Screen {
 public:
  explicit X11Screen(X11Display& display) : display_(display), capture_(display) {}

  // The root window's size, read anew each time: the screen may be resized meanwhile.
  platform::Size ScreenSize() override;
  platform::Colour Pixel(platform::Point p) override;
  // The part of the rectangle on the screen is copied; the rest stays black.
  void Capture(const platform::Rect& rect, platform::Image& into) override;

 private:
  X11Display& display_;
  ScreenCapture capture_;
};

}  // namespace wrenly::x11
