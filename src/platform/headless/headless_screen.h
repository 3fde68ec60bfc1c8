// The simulated screen: black, with what the desktop script paints on it.
#pragma once

#include <memory>
#include <vector>

#include "platform/geometry.h"
#include "platform/headless/headless_input.h"
#include "platform/headless/trace.h"
#include "platform/image.h"
#include "platform/screen.h"

namespace wrenly::headless {

// One thing painted on the screen: a rectangle of one colour, or a picture with its top-left
// corner at the rectangle's. Later paints cover earlier ones.
struct ScreenPaint {
  platform::Rect rect;
  platform::Colour colour = 0;                     // a rectangle's colour
  std::shared_ptr<const platform::Image> picture;  // a picture's pixels; nullptr for a rectangle
};

// The screen keeps its paints rather than its pixels: a run that never looks at the screen
// pays nothing for it, and a copy is made of the rectangle asked for alone.
class HeadlessScreen : public platform::Screen {
 public:
  HeadlessScreen(Trace& trace, headless::ScreenSize size, std::vector<ScreenPaint> paints)
      : trace_(trace), size_(size), paints_(std::move(paints)) {}
  platform::Size ScreenSize() override { return {size_.width, size_.height}; }
  platform::Colour Pixel(platform::Point p) override;
  // Traced, as the one moment at which the screen is copied.
  void Capture(const platform::Rect& rect, platform::Image& into) override;

 private:
  platform::Rect Whole() const { return {0, 0, size_.width, size_.height}; }

  Trace& trace_;
  headless::ScreenSize size_;
  std::vector<ScreenPaint> paints_;
};

}  // namespace wrenly::headless
