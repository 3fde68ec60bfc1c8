// A page of pixels that scrolls without copying itself.
#pragma once

#include <QImage>

namespace wrenly::qt {

// The page is a view of a buffer twice its height. Scrolling moves the view down the buffer;
// only when it reaches the buffer's end are the page's rows copied back to the top, once every
// page height of scrolling. A scroll then costs about the rows it brings in, whatever the
// page's size.
class ScrollBuffer {
 public:
  ScrollBuffer() = default;
  // `bytes` holds 2 * `height` rows of `stride` bytes, 32-bit pixels.
  ScrollBuffer(uchar* bytes, int width, int height, qsizetype stride);

  QImage& Page() { return page_; }
  // The buffer's row where the page begins.
  int Origin() const { return origin_; }
  // The page's rows move up by `rows` (0 < rows < its height); those that come in at the bottom
  // are undefined.
  QImage& Scroll(int rows);

 private:
  uchar* bytes_ = nullptr;
  qsizetype stride_ = 0;
  int origin_ = 0;
  QImage page_;
};

}  // namespace wrenly::qt
