// The Xlib side of starting Qt: whether the display opens, and Xlib's handlers kept across the
// start.
#pragma once

#include <string>

namespace wrenly::qt {

// Whether DISPLAY names a display that opens; else `why` says which could not be opened.
bool DisplayReachable(std::string& why);

// Xlib's error handlers are process-wide and Qt's xcb platform replaces them with its own; the X11
// desktop's connection relies on its own, so they come back when this object ends.
class XlibHandlersKeeper {
 public:
  XlibHandlersKeeper();
  ~XlibHandlersKeeper();
  XlibHandlersKeeper(const XlibHandlersKeeper&) = delete;
  XlibHandlersKeeper& operator=(const XlibHandlersKeeper&) = delete;

 private:
  void* error_handler_;
  void* io_error_handler_;
};

}  // namespace wrenly::qt
