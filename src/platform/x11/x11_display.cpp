// Opening the display and checking its extensions; the error handlers that record and go on.
#include "platform/x11/x11_display.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace wrenly::x11 {

namespace {

// Xlib's error handler is one per process; the displays it reports for are looked up here.
std::vector<X11Display*>& OpenDisplays() {
  static std::vector<X11Display*> displays;
  return displays;
}

// Without a handler of its own, a lost connection would end the process inside Xlib; the exit
// handler below takes over and the player ends in order.
int IgnoreConnectionLoss(Display*) { return 0; }

std::string DisplayName() {
  const char* name = std::getenv("DISPLAY");
  return name != nullptr ? name : "";
}

// Why a display without the extensions cannot serve; empty when it can.
std::string MissingExtension(Display* display, int& xiOpcode, int& xkbEventType) {
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    return "the X server has no XTEST extension";
  }
  if (!XQueryExtension(display, "XInputExtension", &xiOpcode, &event, &error)) {
    return "the X server has no XInput extension";
  }
  major = 2;
  minor = 2;
  if (XIQueryVersion(display, &major, &minor) != Success) {
    return "the X server's XInput extension is older than 2.2";
  }
  major = XkbMajorVersion;
  minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, nullptr, &xkbEventType, &error, &major, &minor)) {
    return "the X server has no XKEYBOARD extension";
  }
  return {};
}

}  // namespace

std::unique_ptr<X11Display> X11Display::Open(std::string& why) {
  const std::string name = DisplayName();
  if (name.empty()) {
    why = "DISPLAY is not set";
    return nullptr;
  }
  Display* display = XOpenDisplay(name.c_str());
  if (display == nullptr) {
    why = "cannot open the X display " + name;
    return nullptr;
  }
  std::unique_ptr<X11Display> self(new X11Display(display));
  why = MissingExtension(display, self->xiOpcode_, self->xkbEventType_);
  if (!why.empty()) return nullptr;
  return self;
}

X11Display::X11Display(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
  OpenDisplays().push_back(this);
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(IgnoreConnectionLoss);
  XSetIOErrorExitHandler(display_, OnConnectionLost, this);
}

X11Display::~X11Display() {
  auto& displays = OpenDisplays();
  std::erase(displays, this);
  // A broken connection cannot be closed in order; the process is about to end anyway.
  if (!lost_) XCloseDisplay(display_);
}

bool X11Display::hasShm() {
  if (!hasShm_) hasShm_ = !lost_ && XShmQueryExtension(display_);
  return *hasShm_;
}

Atom X11Display::Intern(const char* name) {
  const auto found = atoms_.find(name);
  if (found != atoms_.end()) return found->second;
  const Atom atom = lost_ ? None : XInternAtom(display_, name, False);
  atoms_.emplace(name, atom);
  return atom;
}

void X11Display::Flush() {
  if (!unsent_ || lost_) return;
  if (watcher_ != nullptr) watcher_->BeforeWrite();
  XFlush(display_);
  unsent_ = false;
  unsentCount_ = 0;
  if (watcher_ != nullptr) watcher_->AfterWrite();
}

void X11Display::Sync() {
  if (lost_) return;
  if (watcher_ != nullptr) watcher_->BeforeWrite();
  XSync(display_, False);
  unsent_ = false;
  unsentCount_ = 0;
  if (watcher_ != nullptr) watcher_->AfterWrite();
}

int X11Display::TakeError() {
  const int error = firstError_;
  firstError_ = 0;
  return error;
}

int X11Display::SyncAndTakeError() {
  Sync();
  return TakeError();
}

void X11Display::RestoreErrorHandler() { XSetErrorHandler(OnError); }

int X11Display::OnError(Display* display, XErrorEvent* error) {
  for (X11Display* self : OpenDisplays()) {
    if (self->display_ == display && self->firstError_ == 0) self->firstError_ = error->error_code;
  }
  return 0;
}

void X11Display::OnConnectionLost(Display*, void* self) {
  auto* x11 = static_cast<X11Display*>(self);
  if (!x11->lost_) std::fputs("wrenly: the connection to the X display was lost\n", stderr);
  x11->lost_ = true;
}

}  // namespace wrenly::x11
