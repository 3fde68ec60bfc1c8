// A page of pixels that scrolls without copying itself.
#include "platform/qt/scroll_buffer.h"

#include <cstring>

namespace wrenly::qt {

ScrollBuffer::ScrollBuffer(uchar* bytes, int width, int height, qsizetype stride)
    : bytes_(bytes),
      stride_(stride),
      page_(bytes, width, height, static_cast<int>(stride), QImage::Format_RGB32) {}

QImage& ScrollBuffer::Scroll(int rows) {
  const int height = page_.height();
  if (page_.isNull() || rows <= 0 || rows >= height) return page_;
  const auto row = [this](int y) { return bytes_ + static_cast<qsizetype>(y) * stride_; };
  if (origin_ + rows + height <= 2 * height) {
    origin_ += rows;
  } else {
    std::memmove(row(0), row(origin_ + rows), static_cast<std::size_t>((height - rows) * stride_));
    origin_ = 0;
  }
  page_ =
      QImage(row(origin_), page_.width(), height, static_cast<int>(stride_), QImage::Format_RGB32);
  return page_;
}

}  // namespace wrenly::qt
