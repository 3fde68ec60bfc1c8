// Pixels of the simulated screen, worked out from its paints when they are read.
#include "platform/headless/headless_screen.h"

#include <algorithm>
#include <string>

namespace wrenly::headless {

namespace {

std::size_t Index(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

// The paint's pixels inside `area` (a part of the screen) go into `image`, whose top-left corner
// is the screen point `origin`.
void PaintInto(const ScreenPaint& paint, const platform::Rect& area, platform::Point origin,
               platform::Image& image) {
  const platform::Rect part = platform::Intersection(paint.rect, area);
  if (part.right <= part.left || part.bottom <= part.top) return;
  const auto count = static_cast<std::size_t>(part.right - part.left);
  for (int y = part.top; y < part.bottom; ++y) {
    platform::Colour* to =
        image.pixels.data() + Index(part.left - origin.x, y - origin.y, image.width);
    if (!paint.picture) {
      std::fill_n(to, count, paint.colour);
      continue;
    }
    const platform::Image& from = *paint.picture;
    std::copy_n(
        from.pixels.data() + Index(part.left - paint.rect.left, y - paint.rect.top, from.width),
        count, to);
  }
}

}  // namespace

platform::Colour HeadlessScreen::Pixel(platform::Point p) {
  if (!platform::Contains(Whole(), p)) return platform::kInvalidColour;
  for (auto paint = paints_.rbegin(); paint != paints_.rend(); ++paint) {
    if (!platform::Contains(paint->rect, p)) continue;
    if (!paint->picture) return paint->colour;
    return paint->picture->At(p.x - paint->rect.left, p.y - paint->rect.top);
  }
  return 0x000000;
}

void HeadlessScreen::Capture(const platform::Rect& rect, platform::Image& into) {
  trace_.Write("capture " + std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
               std::to_string(rect.right) + "," + std::to_string(rect.bottom));
  platform::Reshape(into, rect);
  std::fill(into.pixels.begin(), into.pixels.end(), 0);
  const platform::Rect area = platform::Intersection(rect, Whole());
  for (const ScreenPaint& paint : paints_) PaintInto(paint, area, {rect.left, rect.top}, into);
}

}  // namespace wrenly::headless
