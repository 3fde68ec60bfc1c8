// A page of pixels that scrolls without copying itself.
#pragma once

#include <QRect>
#include <QRgb>
#include <algorithm>

namespace wrenly::qt {

// Rows of 32-bit pixels in memory that another owns: a page to draw into, as cheap to hand
// around as a pointer.
struct PixelRows {
  uchar* bits = nullptr;
  qsizetype stride = 0;  // bytes from one row to the next
  int width = 0;
  int height = 0;

  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
  QRect Rect() const { return {0, 0, width, height}; }
  // Rows [top, bottom) of these, as rows of their own.
  PixelRows Slice(int top, int bottom) const {
    top = std::clamp(top, 0, height);
    return {bits + top * stride, stride, width, std::clamp(bottom, top, height) - top};
  }
  void Fill(QRgb colour) const {
    for (int y = 0; y < height; ++y) std::fill(Row(y), Row(y) + width, colour);
  }
};

// The page is a view of a buffer twice its height. Scrolling moves the view down the buffer;
// only when it reaches the buffer's end are the page's rows copied back to the top, once every
// page height of scrolling. A scroll then costs about the rows it brings in, whatever the
// page's size.
class ScrollBuffer {
 public:
  ScrollBuffer() = default;
  // `bytes` holds 2 * `height` rows of `stride` bytes.
  ScrollBuffer(uchar* bytes, int width, int height, qsizetype stride);

  const PixelRows& Page() const { return page_; }
  // The buffer's row where the page begins.
  int Origin() const { return origin_; }
  // The page's rows move up by `rows` (0 < rows < its height); those that come in at the bottom
  // are undefined.
  const PixelRows& Scroll(int rows);

 private:
  uchar* bytes_ = nullptr;
  int origin_ = 0;
  PixelRows page_;
};

}  // namespace wrenly::qt
