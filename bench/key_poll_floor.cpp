// The yardstick for the recorder's cost: a program that looks at the keyboard every interval, as
// a recorder without input events must. Each look is one round trip for the state of every key.
// Runs until it is ended.
// Usage: key_poll_floor [interval in milliseconds, default 10]
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int interval = argc > 1 ? std::atoi(argv[1]) : 10;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("key_poll_floor: no display\n", stderr);
    return 1;
  }
  for (;;) {
    char keys[32];
    XQueryKeymap(display, keys);
    poll(nullptr, 0, interval);
  }
}
