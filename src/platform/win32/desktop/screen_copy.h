// Copies of screen rectangles through a 32-bit DIB section that is kept for the next copy of the
// same size: a fresh buffer's pages cost more to touch than the copy itself.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/image.h"

namespace wrenly::platform::win32 {

class ScreenCopy {
 public:
  ScreenCopy() = default;
  ~ScreenCopy();
  ScreenCopy(const ScreenCopy&) = delete;
  ScreenCopy& operator=(const ScreenCopy&) = delete;

  // Copies a rectangle that lies on the screen into `to`, a picture `stride` pixels wide, as
  // 0x00BBGGRR; writes nothing and answers false when the system refuses.
  bool Copy(const Rect& onScreen, Colour* to, std::size_t stride);

 private:
  bool Prepare(int width, int height);
  void Release();

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;  // the DIB section, selected into dc_
  HGDIOBJ old_ = nullptr;     // the DC's bitmap before ours
  const std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace wrenly::platform::win32
