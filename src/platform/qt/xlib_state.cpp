// The Xlib side of starting Qt, kept apart because Xlib's macros clash with Qt's headers.
#include "platform/qt/xlib_state.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace wrenly::qt {

bool DisplayReachable(std::string& why) {
  Display* display = XOpenDisplay(nullptr);
  if (display != nullptr) {
    XCloseDisplay(display);
    return true;
  }
  const char* name = std::getenv("DISPLAY");
  why = "Qt cannot open the X display \"" + std::string(name != nullptr ? name : "") + "\"";
  return false;
}

XlibHandlersKeeper::XlibHandlersKeeper()
    : error_handler_(reinterpret_cast<void*>(XSetErrorHandler(nullptr))),
      io_error_handler_(reinterpret_cast<void*>(XSetIOErrorHandler(nullptr))) {
  XSetErrorHandler(reinterpret_cast<XErrorHandler>(error_handler_));
  XSetIOErrorHandler(reinterpret_cast<XIOErrorHandler>(io_error_handler_));
}

XlibHandlersKeeper::~XlibHandlersKeeper() {
  XSetErrorHandler(reinterpret_cast<XErrorHandler>(error_handler_));
  XSetIOErrorHandler(reinterpret_cast<XIOErrorHandler>(io_error_handler_));
}

}  // namespace wrenly::qt
