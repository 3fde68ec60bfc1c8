// Prints which keys and mouse buttons the X server holds down, for the end-to-end tests.
//
// key_probe KEYSYM...   one line per keysym: "<keysym> down" or "<keysym> up", then one line
//                       "buttons <n> ..." with the mouse buttons down ("buttons" alone: none).
// key_probe --grab      "grabbed" when another client holds the keyboard grabbed, else "free";
//                       a grab it takes itself to find out is released at once.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

int TellGrab(Display* display) {
  const int status = XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync,
                                   GrabModeAsync, CurrentTime);
  if (status == GrabSuccess) {
    XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
  }
  std::printf("%s\n", status == AlreadyGrabbed ? "grabbed" : "free");
  XCloseDisplay(display);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  if (argc == 2 && std::strcmp(argv[1], "--grab") == 0) return TellGrab(display);
  char keys[32] = {};
  XQueryKeymap(display, keys);
  for (int i = 1; i < argc; ++i) {
    const KeyCode keycode = XKeysymToKeycode(display, XStringToKeysym(argv[i]));
    const bool down = keycode != 0 && (keys[keycode / 8] >> (keycode % 8) & 1);
    std::printf("%s %s\n", argv[i], down ? "down" : "up");
  }
  Window root = None;
  Window child = None;
  int x = 0;
  int y = 0;
  unsigned mask = 0;
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &x, &y, &mask);
  std::printf("buttons");
  const unsigned buttonMasks[] = {Button1Mask, Button2Mask, Button3Mask, Button4Mask, Button5Mask};
  for (unsigned i = 0; i < 5; ++i) {
    if (mask & buttonMasks[i]) std::printf(" %u", i + 1);
  }
  std::printf("\n");
  XCloseDisplay(display);
  return 0;
}
