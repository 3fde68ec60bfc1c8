// The connection to the X server: the display, the extensions the desktop needs, named atoms,
// buffered output, and error handling that never ends the player.
#pragma once

#include <X11/Xlib.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace wrenly::x11 {

// Told around every write of requests that the desktop makes (Flush, Sync): before it, so that it
// can tell another party what the write is about to change; after it, what the write has done.
class WriteWatcher {
 public:
  virtual ~WriteWatcher() = default;
  virtual void BeforeWrite() = 0;
  virtual void AfterWrite() = 0;
};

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
  // A long run of them is sent every kRequestsPerWrite, before Xlib's buffer fills and Xlib writes
  // it by itself, so that every write of a burst passes the watcher.
  void Sent() {
    unsent_ = true;
    if (++unsentCount_ >= kRequestsPerWrite) Flush();
  }
  void Flush();
  // Sends what waits and waits until the server has handled everything sent so far.
  void Sync();
  // The one watcher of the writes above; nullptr for none.
  void Watch(WriteWatcher* watcher) { watcher_ = watcher; }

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
  // Xlib's buffer holds 16 KiB (unless XLIBBUFFERSIZE sets another size); the requests of a burst
  // (XTest events) take 36 bytes each. Fewer, larger writes keep typing fast.
  static constexpr int kRequestsPerWrite = 400;

  bool unsent_ = false;
  int unsentCount_ = 0;
  WriteWatcher* watcher_ = nullptr;
  bool lost_ = false;
  int firstError_ = 0;
  std::map<std::string, Atom> atoms_;
};

}  // namespace wrenly::x11
