// The screen's size and single pixels, read through the reusable capture.
#include "platform/x11/x11_screen.h"

#include <sys/mman.h>

#include <cstdint>
#include <vector>

namespace wrenly::x11 {

namespace {

// The first capture of a size finds its buffer fresh memory, which costs a fault for each 4 KiB
// page as it is first written: on a virtual machine most of the capture's time. Asked for huge
// pages, the system faults 2 MiB at a time. The request is only advice, safe to give or ignore.
void PreferHugePages(std::vector<platform::Colour>& pixels, std::size_t count) {
  if (pixels.capacity() >= count) return;
  pixels.reserve(count);
  constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(pixels.data());
  const std::uintptr_t first = (begin + kHuge - 1) & ~(kHuge - 1);
  const std::uintptr_t end = (begin + count * sizeof(platform::Colour)) & ~(kHuge - 1);
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace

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
  platform::Colour colour = 0;
  if (!capture_.Capture({p.x, p.y, p.x + 1, p.y + 1}, &colour, 1)) return platform::kInvalidColour;
  return colour;
}

void X11Screen::Capture(const platform::Rect& rect, platform::Image& into) {
  if (rect.right > rect.left && rect.bottom > rect.top) {
    PreferHugePages(into.pixels, static_cast<std::size_t>(rect.right - rect.left) *
                                     static_cast<std::size_t>(rect.bottom - rect.top));
  }
  platform::CaptureClipped(
      rect, ScreenSize(), into,
      [this](const platform::Rect& onScreen, platform::Colour* to, std::size_t stride) {
        return capture_.Capture(onScreen, to, stride);
      });
}

}  // namespace wrenly::x11
