// Screen copies: a shared segment grown to the largest copy so far (every fresh page of memory
// costs time, so it is reused), with the plain request as the fallback.
#include "platform/x11/x11_capture.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

namespace wrenly::x11 {

namespace {

// The largest shared segment: a band of about a million bytes of rows.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;

// A visual's pixels and masks fit in 32 bits, whatever the type Xlib gives them.
unsigned Channel(unsigned long pixel, unsigned long mask) {
  return platform::ChannelTo8Bits(static_cast<std::uint32_t>(pixel),
                                  static_cast<std::uint32_t>(mask));
}

// 0x00RRGGBB to 0x00BBGGRR, a row at a time in a loop the compiler turns into vector code.
void ConvertPlainRow(const std::uint32_t* from, platform::Colour* to, int width) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = from[x];
    to[x] = (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
  }
}

void Convert(XImage* image, platform::Colour* to, std::size_t stride) {
  const bool plain = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                     image->green_mask == 0xFF00 && image->blue_mask == 0xFF &&
                     image->byte_order == LSBFirst;
  for (int y = 0; y < image->height; ++y, to += stride) {
    if (plain) {
      ConvertPlainRow(
          reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line), to,
          image->width);
      continue;
    }
    for (int x = 0; x < image->width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      to[x] = Channel(p, image->red_mask) | Channel(p, image->green_mask) << 8 |
              Channel(p, image->blue_mask) << 16;
    }
  }
}

// An image header over the segment; its data belongs to the segment, not to the image.
void FreeSharedImage(XImage* image) {
  image->data = nullptr;
  XDestroyImage(image);
}

}  // namespace

ScreenCapture::ScreenCapture(X11Display& display) : display_(display) {}

ScreenCapture::~ScreenCapture() { Detach(); }

bool ScreenCapture::Capture(const platform::Rect& rect, platform::Colour* to, std::size_t stride) {
  if (display_.lost() || rect.right <= rect.left || rect.bottom <= rect.top) return false;
  if (sharedWorks_ && display_.hasShm() && CaptureShared(rect, to, stride)) return true;
  XImage* image = Read(rect);
  if (image == nullptr) return false;
  Convert(image, to, stride);
  XDestroyImage(image);
  return true;
}

// A band of rows at a time: a segment the size of the whole screen would be that much fresh memory,
// every page of which the server faults in the first time it writes there.
bool ScreenCapture::CaptureShared(const platform::Rect& rect, platform::Colour* to,
                                  std::size_t stride) {
  const auto width = static_cast<std::size_t>(rect.right - rect.left);
  const int rows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / (width * 4)));
  for (int top = rect.top; top < rect.bottom; top += rows) {
    XImage* image = ReadShared({rect.left, top, rect.right, std::min(top + rows, rect.bottom)});
    if (image == nullptr) return false;
    Convert(image, to + static_cast<std::size_t>(top - rect.top) * stride, stride);
    FreeSharedImage(image);
  }
  return true;
}

XImage* ScreenCapture::Read(const platform::Rect& rect) {
  XImage* image = XGetImage(display_.get(), display_.root(), rect.left, rect.top,
                            static_cast<unsigned>(rect.right - rect.left),
                            static_cast<unsigned>(rect.bottom - rect.top), AllPlanes, ZPixmap);
  display_.TakeError();
  return image;
}

// A server that cannot reach our memory (another machine, another namespace) refuses the first
// attach; from then on copies go through the connection.
XImage* ScreenCapture::ReadShared(const platform::Rect& rect) {
  Display* display = display_.get();
  const int screen = DefaultScreen(display);
  const auto width = static_cast<unsigned>(rect.right - rect.left);
  const auto height = static_cast<unsigned>(rect.bottom - rect.top);
  XImage* image = XShmCreateImage(display, DefaultVisual(display, screen),
                                  static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                                  nullptr, &segment_, width, height);
  if (image == nullptr) return nullptr;
  const auto bytes = static_cast<std::size_t>(image->bytes_per_line) * height;
  if (bytes > segmentBytes_ && !Attach(bytes)) {
    FreeSharedImage(image);
    sharedWorks_ = false;
    return nullptr;
  }
  image->data = segment_.shmaddr;
  if (!XShmGetImage(display, display_.root(), image, rect.left, rect.top, AllPlanes) ||
      display_.TakeError() != 0) {
    FreeSharedImage(image);
    return nullptr;
  }
  return image;
}

bool ScreenCapture::Attach(std::size_t bytes) {
  Detach();
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment_.shmid < 0) return false;
  segment_.shmaddr = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  if (segment_.shmaddr == reinterpret_cast<char*>(-1)) {
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    segment_ = {};
    return false;
  }
  segment_.readOnly = False;
  display_.SyncAndTakeError();  // earlier requests' errors are not the attach's
  XShmAttach(display_.get(), &segment_);
  const bool attached = display_.SyncAndTakeError() == 0;
  // Marked for removal at once: it goes when both sides have let go, however the player ends.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (!attached) {
    shmdt(segment_.shmaddr);
    segment_ = {};
    return false;
  }
  segmentBytes_ = bytes;
  return true;
}

void ScreenCapture::Detach() {
  if (segmentBytes_ == 0) return;
  if (!display_.lost()) XShmDetach(display_.get(), &segment_);
  shmdt(segment_.shmaddr);
  segment_ = {};
  segmentBytes_ = 0;
}

}  // namespace wrenly::x11
