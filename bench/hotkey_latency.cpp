// The time from a hotkey pressed with XTest to the first key of what it starts arriving here.
//
// hotkey_latency HOTKEY_KEYSYM EXPECTED_KEYSYM COUNT
//   maps a window of its own, gives it the focus, and COUNT times presses the hotkey and waits
//   for a press of EXPECTED_KEYSYM in the window; prints each time in microseconds, one a line.
//   Run it on a server without a window manager, which would move the focus.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long NowUs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000LL + now.tv_nsec / 1000;
}

// Waits for a press of `expected`; false after 5 s without one.
bool WaitForPress(Display* display, KeyCode expected) {
  const long long deadline = NowUs() + 5'000'000;
  while (NowUs() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == KeyPress && event.xkey.keycode == expected) return true;
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 100);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 1;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const KeyCode hotkey = XKeysymToKeycode(display, XStringToKeysym(argv[1]));
  const KeyCode expected = XKeysymToKeycode(display, XStringToKeysym(argv[2]));
  const int count = std::atoi(argv[3]);
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 100, 0, 0, 0);
  XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
  XMapWindow(display, window);
  for (XEvent event; XNextEvent(display, &event), event.type != MapNotify;) {
  }
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  // One press first, not counted, whatever comes of it: the first run of a resident player
  // starts what its input needs.
  for (int i = -1; i < count; ++i) {
    usleep(50'000);  // what the last press started has ended
    XSync(display, True);
    const long long start = NowUs();
    XTestFakeKeyEvent(display, hotkey, True, CurrentTime);
    XTestFakeKeyEvent(display, hotkey, False, CurrentTime);
    XFlush(display);
    const bool arrived = WaitForPress(display, expected);
    if (i < 0) continue;
    if (!arrived) {
      std::fprintf(stderr, "no %s after press %d\n", argv[2], i + 1);
      return 2;
    }
    std::printf("%lld\n", NowUs() - start);
    std::fflush(stdout);
  }
  return 0;
}
