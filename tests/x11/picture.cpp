// A window that shows a picture of known pixels, for the capture tests.
//
// picture LOG TITLE X Y WIDTH HEIGHT
// Writes "ready <window id>" to LOG once the picture is on the screen. The pixel at x,y of the
// window's inside is the colour of the block of 16 × 16 pixels it lies in: red (x / 16) * 40,
// green (y / 16) * 60, blue (x / 16 + y / 16) * 30, each modulo 256 (x11_tests.py computes the
// same).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

unsigned long PixelAt(int x, int y) {
  const unsigned long red = static_cast<unsigned long>(x / 16 * 40 % 256);
  const unsigned long green = static_cast<unsigned long>(y / 16 * 60 % 256);
  const unsigned long blue = static_cast<unsigned long>((x / 16 + y / 16) * 30 % 256);
  return red << 16 | green << 8 | blue;  // a 24-bit TrueColor visual, as Xvfb's default
}

XImage* MakePicture(Display* display, int width, int height) {
  const int screen = DefaultScreen(display);
  XImage* image = XCreateImage(
      display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)),
      ZPixmap, 0, nullptr, static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
  image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) *
                                               static_cast<std::size_t>(height)));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) XPutPixel(image, x, y, PixelAt(x, y));
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fputs("usage: picture LOG TITLE X Y WIDTH HEIGHT\n", stderr);
    return 2;
  }
  std::FILE* log = std::fopen(argv[1], "w");
  Display* display = XOpenDisplay(nullptr);
  if (log == nullptr || display == nullptr) return 1;
  const int x = std::atoi(argv[3]);
  const int y = std::atoi(argv[4]);
  const int width = std::atoi(argv[5]);
  const int height = std::atoi(argv[6]);
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(
      display, RootWindow(display, screen), x, y, static_cast<unsigned>(width),
      static_cast<unsigned>(height), 0, BlackPixel(display, screen), BlackPixel(display, screen));
  Xutf8SetWMProperties(display, window, argv[2], argv[2], nullptr, 0, nullptr, nullptr, nullptr);
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = width;
  hints.height = height;
  XSetWMNormalHints(display, window, &hints);
  XSelectInput(display, window, ExposureMask);
  XImage* picture = MakePicture(display, width, height);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XMapRaised(display, window);
  for (bool ready = false;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != Expose) continue;
    XPutImage(display, window, gc, picture, 0, 0, 0, 0, static_cast<unsigned>(width),
              static_cast<unsigned>(height));
    XSync(display, False);
    if (!ready) {
      std::fprintf(log, "ready %lu\n", window);
      std::fflush(log);
      ready = true;
    }
  }
}
