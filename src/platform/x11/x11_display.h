// The connection to the X server: the display, the extensions the desktop needs, named atoms,
// buffered output, and error handling that never ends the player.
#pragma once

#include <X11/Xlib.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace wrenly::x11 {

class X11Display {
 public:
  // The display named by DISPLAY; nullptr with `why` set when none is reachable or the server
  // lacks XTest, XInput 2.2 or XKB.
  static std::unique_ptr<X11Display> Open(std::string& why);
  ~X11Display();
  X11Display(const X11Display&) = delete;
  X11Display& operator=(const X11Display&) = delete;

  Display* get() const { return display_; }
  Window root() const { return root_; }
  int xiOpcode() const { return xiOpcode_; }
  int xkbEventType() const { return xkbEventType_; }
  // Asked once, when the first screen copy needs it.
  bool hasShm();

  Atom Intern(const char* name);

  // Requests that need no answer wait in Xlib's buffer; Flush sends them when any are waiting.
  void Sent() { unsent_ = true; }
  void Flush();

  // Errors are recorded, never fatal: a window may vanish between two calls. TakeError gives the
  // code of the first error since the last call (0 for none); SyncAndTakeError waits for the
  // server to answer everything sent so far first.
  int TakeError();
  int SyncAndTakeError();
  // True once the connection has broken; every later call does nothing.
  bool lost() const { return lost_; }
  // Puts the error handler back in place after code that may have replaced it (a toolkit).
  void RestoreErrorHandler();

 private:
  explicit X11Display(Display* display);
  static int OnError(Display* display, XErrorEvent* error);
  static void OnConnectionLost(Display* display, void* self);

  Display* display_;
  Window root_;
  int xiOpcode_ = 0;
  int xkbEventType_ = 0;
  std::optional<bool> hasShm_;
  bool unsent_ = false;
  bool lost_ = false;
  int firstError_ = 0;
  std::map<std::string, Atom> atoms_;
};

}  // namespace wrenly::x11
