// Copying pixels of the screen: through a shared-memory segment that is kept and reused where the
// server offers MIT-SHM, a band of rows at a time, else through the X connection.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include "platform/geometry.h"
#include "platform/screen.h"
#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

class ScreenCapture {
 public:
  explicit ScreenCapture(X11Display& display);
  ~ScreenCapture();
  ScreenCapture(const ScreenCapture&) = delete;
  ScreenCapture& operator=(const ScreenCapture&) = delete;

  // The pixels of a rectangle that lies inside the screen, as 0x00BBGGRR, each row of them at
  // `stride` pixels after the one above it from `to` on; false when the server cannot give them.
  bool Capture(const platform::Rect& rect, platform::Colour* to, std::size_t stride);

 private:
  bool CaptureShared(const platform::Rect& rect, platform::Colour* to, std::size_t stride);
  XImage* Read(const platform::Rect& rect);
  XImage* ReadShared(const platform::Rect& rect);
  bool Attach(std::size_t bytes);
  void Detach();

  X11Display& display_;
  bool sharedWorks_ = true;  // until the server refuses our segment
  XShmSegmentInfo segment_{};
  std::size_t segmentBytes_ = 0;
};

}  // namespace wrenly::x11
