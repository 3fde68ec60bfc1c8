// An X client that takes the CLIPBOARD selection and never answers a request for it, for the
// test of a reader that must not wait for such an owner for ever.
//
// x11_silent_owner      prints "owned" once it owns the selection, then sleeps until killed
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False), window, CurrentTime);
  XSync(display, False);
  std::puts("owned");
  std::fflush(stdout);
  for (;;) pause();  // the requests wait unread in the connection
}
