// A window's pixels put straight onto the X server, past Qt's painting.
#include "platform/qt/direct_surface.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <vector>

namespace wrenly::qt {
namespace {

// The attach of shared memory fails on a server that cannot reach the program's memory (one
// on another machine), which only an error tells. The handler takes the errors of the
// surface's own connection while it attaches, and hands on everyone else's.
Display* attaching = nullptr;
bool attachFailed = false;
XErrorHandler handOn = nullptr;

int OnAttachError(Display* display, XErrorEvent* error) {
  if (display == attaching) {
    attachFailed = true;
    return 0;
  }
  return handOn != nullptr ? handOn(display, error) : 0;
}

}  // namespace

struct DirectSurface::Connection {
  Display* display = nullptr;
  Visual* visual = nullptr;
  GC gc = nullptr;
  Window window = 0;
  bool shared = false;  // the server has the extension; false too once an attach failed
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  std::vector<uchar> ownBytes;  // the image without shared memory
  ScrollBuffer page;            // in the image, which is twice the page's height

  ~Connection() {
    Release();
    if (gc != nullptr) XFreeGC(display, gc);
    XCloseDisplay(display);
  }

  void Release() {
    page = ScrollBuffer();
    if (segment.shmaddr != nullptr) {
      XShmDetach(display, &segment);
      XSync(display, False);
      shmdt(segment.shmaddr);
      segment = {};
    }
    if (image != nullptr) {
      image->data = nullptr;  // the segment's or ownBytes', not Xlib's to free
      XDestroyImage(image);
      image = nullptr;
    }
    ownBytes.clear();
  }

  // The surface reads no events. Left to Xlib, each flush of a put would also look for some,
  // which costs two reads of the socket a put.
  void SkipEventQueue() { XSetEventQueueOwner(display, XCBOwnsEventQueue); }

  bool AttachShared(int width, int height) {
    image = XShmCreateImage(display, visual, 24, ZPixmap, nullptr, &segment,
                            static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image == nullptr) return false;
    const auto bytes =
        static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height);
    segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment.shmid < 0) return false;
    void* address = shmat(segment.shmid, nullptr, 0);
    // Marked for removal at once: it goes when both sides have let go, however the program ends.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1)) return false;
    segment.shmaddr = image->data = static_cast<char*>(address);
    segment.readOnly = True;
    // Only Xlib's own queue hands the attach's error to the handler.
    XSetEventQueueOwner(display, XlibOwnsEventQueue);
    XSync(display, False);
    attaching = display;
    attachFailed = false;
    handOn = XSetErrorHandler(OnAttachError);
    XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(handOn);
    attaching = nullptr;
    SkipEventQueue();
    if (attachFailed) {
      shmdt(segment.shmaddr);
      segment = {};
      return false;
    }
    return true;
  }

  void CreatePlain(int width, int height) {
    ownBytes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    image =
        XCreateImage(display, visual, 24, ZPixmap, 0, reinterpret_cast<char*>(ownBytes.data()),
                     static_cast<unsigned>(width), static_cast<unsigned>(height), 32, width * 4);
  }
};

std::unique_ptr<DirectSurface> DirectSurface::Open() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return nullptr;
  auto connection = std::make_unique<Connection>();
  connection->display = display;
  const int screen = DefaultScreen(display);
  Visual* visual = DefaultVisual(display, screen);
  // The page's 32-bit pixels (QRgb) are the server's 24-bit true colour, and Xlib tells the server
  // the program's byte order with each image.
  if (DefaultDepth(display, screen) != 24 || visual->c_class != TrueColor ||
      visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) {
    return nullptr;
  }
  connection->visual = visual;
  connection->shared = XShmQueryExtension(display) != False;
  connection->SkipEventQueue();
  XGCValues values{};
  values.graphics_exposures = False;
  connection->gc = XCreateGC(display, RootWindow(display, screen), GCGraphicsExposures, &values);
  return std::unique_ptr<DirectSurface>(new DirectSurface(std::move(connection)));
}

DirectSurface::DirectSurface(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

DirectSurface::~DirectSurface() = default;

void DirectSurface::Bind(unsigned long window) { connection_->window = window; }

const PixelRows& DirectSurface::Resize(QSize size) {
  Connection& c = *connection_;
  c.Release();
  const int width = std::max(1, size.width());
  const int height = std::max(1, size.height());
  if (c.shared && !c.AttachShared(width, 2 * height)) {
    c.shared = false;
    c.Release();
  }
  if (!c.shared) c.CreatePlain(width, 2 * height);
  c.page =
      ScrollBuffer(reinterpret_cast<uchar*>(c.image->data), width, height, c.image->bytes_per_line);
  return c.page.Page();
}

const PixelRows& DirectSurface::Page() const { return connection_->page.Page(); }

const PixelRows& DirectSurface::Scroll(int rows) { return connection_->page.Scroll(rows); }

void DirectSurface::Put(const QRect& area) {
  const Connection& c = *connection_;
  const QRect clipped = area.intersected(c.page.Page().Rect());
  const int top = c.page.Origin() + clipped.y();
  if (c.window == 0 || clipped.isEmpty()) return;
  const auto width = static_cast<unsigned>(clipped.width());
  const auto height = static_cast<unsigned>(clipped.height());
  // The server reads the page when it gets to the request; a change made to the page before then
  // shows early, and the put that follows the change shows it anyway.
  if (c.shared) {
    XShmPutImage(c.display, c.window, c.gc, c.image, clipped.x(), top, clipped.x(), clipped.y(),
                 width, height, False);
  } else {
    XPutImage(c.display, c.window, c.gc, c.image, clipped.x(), top, clipped.x(), clipped.y(), width,
              height);
  }
  XFlush(c.display);
}

}  // namespace wrenly::qt
