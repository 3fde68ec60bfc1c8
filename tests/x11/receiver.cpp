// A window that records the keys and buttons it receives, for the end-to-end tests.
//
// receiver LOG TITLE [X Y WIDTH HEIGHT]
// Writes one line per event to LOG:
//   ready <window id>                          when the window is mapped and has the focus asked
//   key press|release <keysym name> <text>     <text>: what the key typed, hex UTF-8 bytes or -
//   button press|release <n> <x>,<y>           position on the screen
// The title goes into WM_NAME (compound text) and _NET_WM_NAME (UTF-8).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::FILE* logFile = nullptr;

// Lines are flushed once no event waits: the log is complete whenever the window is idle, and a
// burst of keys costs one write, so that the receiver does not slow down what it measures.
void Log(const std::string& line) { std::fprintf(logFile, "%s\n", line.c_str()); }

std::string Hex(const char* bytes, int count) {
  if (count <= 0) return "-";
  std::string hex;
  for (int i = 0; i < count; ++i) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(bytes[i]));
    hex += digits;
  }
  return hex;
}

void SetTitle(Display* display, Window window, const char* title) {
  Xutf8SetWMProperties(display, window, title, title, nullptr, 0, nullptr, nullptr, nullptr);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(title),
                  static_cast<int>(std::string(title).size()));
}

void LogKey(XKeyEvent& event) {
  char text[16];
  KeySym keysym = NoSymbol;
  const int count = XLookupString(&event, text, sizeof text, &keysym, nullptr);
  const char* name = XKeysymToString(keysym);
  Log(std::string("key ") + (event.type == KeyPress ? "press " : "release ") +
      (name != nullptr ? name : "NoSymbol") + " " + Hex(text, count));
}

void LogButton(const XButtonEvent& event) {
  Log(std::string("button ") + (event.type == ButtonPress ? "press " : "release ") +
      std::to_string(event.button) + " " + std::to_string(event.x_root) + "," +
      std::to_string(event.y_root));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 7) {
    std::fputs("usage: receiver LOG TITLE [X Y WIDTH HEIGHT]\n", stderr);
    return 2;
  }
  std::setlocale(LC_ALL, "C.UTF-8");
  logFile = std::fopen(argv[1], "w");
  Display* display = XOpenDisplay(nullptr);
  if (logFile == nullptr || display == nullptr) return 1;
  const int x = argc == 7 ? std::atoi(argv[3]) : 100;
  const int y = argc == 7 ? std::atoi(argv[4]) : 100;
  const unsigned width = argc == 7 ? static_cast<unsigned>(std::atoi(argv[5])) : 400;
  const unsigned height = argc == 7 ? static_cast<unsigned>(std::atoi(argv[6])) : 300;
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), x, y, width, height, 0,
                          BlackPixel(display, screen), WhitePixel(display, screen));
  SetTitle(display, window, argv[2]);
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = static_cast<int>(width);
  hints.height = static_cast<int>(height);
  XSetWMNormalHints(display, window, &hints);
  XSelectInput(display, window,
               KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                   StructureNotifyMask | FocusChangeMask);
  XMapRaised(display, window);
  for (bool ready = false;;) {
    if (XPending(display) == 0) std::fflush(logFile);
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
      case MapNotify:
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        break;
      case FocusIn:
        if (!ready) Log("ready " + std::to_string(window));
        ready = true;
        break;
      case KeyPress:
      case KeyRelease:
        LogKey(event.xkey);
        break;
      case ButtonPress:
      case ButtonRelease:
        LogButton(event.xbutton);
        break;
      default:
        break;
    }
  }
}
