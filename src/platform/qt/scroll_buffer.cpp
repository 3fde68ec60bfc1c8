// A page of pixels that scrolls without copying itself.
#include "platform/qt/scroll_buffer.h"

#include <cstring>

namespace wrenly::qt {

ScrollBuffer::ScrollBuffer(uchar* bytes, int width, int height, qsizetype stride)
    : bytes_(bytes), page_{bytes, stride, width, height} {}

const PixelRows& ScrollBuffer::Scroll(int rows) {
  const int height = page_.height;
  if (bytes_ == nullptr || rows <= 0 || rows >= height) return page_;
  if (origin_ + rows + height <= 2 * height) {
    origin_ += rows;
  } else {
    std::memmove(bytes_, page_.Row(rows), static_cast<std::size_t>((height - rows) * page_.stride));
    origin_ = 0;
  }
  page_.bits = bytes_ + origin_ * page_.stride;
  return page_;
}

}  // namespace wrenly::qt
