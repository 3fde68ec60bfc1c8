// The hidden window, its events taken from the queue one kind at a time.
#include "platform/x11/x11_own_window.h"

#include <X11/Xatom.h>
#include <poll.h>
#include <time.h>

#include <algorithm>

namespace wrenly::x11 {

namespace {

// A stop request sets a flag and wakes nothing: the wait looks at it this often.
constexpr int kStopLookMs = 50;

long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

struct Wanted {
  Window window;
  const std::function<bool(const XEvent&)>* wanted;
};

Bool Matches(Display*, XEvent* event, XPointer argument) {
  const auto* wanted = reinterpret_cast<const Wanted*>(argument);
  return event->xany.window == wanted->window && (*wanted->wanted)(*event);
}

}  // namespace

OwnWindow::~OwnWindow() {
  if (window_ != None && !display_.lost()) XDestroyWindow(display_.get(), window_);
}

Window OwnWindow::get() {
  if (window_ != None || display_.lost()) return window_;
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  window_ = XCreateWindow(display_.get(), display_.root(), -10, -10, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, CWEventMask, &attributes);
  display_.Sent();
  return window_;
}

// Appending nothing to a property changes nothing but tells the time of the change.
Time OwnWindow::ServerTime() {
  const Window window = get();
  if (window == None) return CurrentTime;
  const Atom stamp = display_.Intern("WRENLY_TIME");
  XChangeProperty(display_.get(), window, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
  display_.Sent();
  XEvent event;
  const auto isStamp = [stamp](const XEvent& e) {
    return e.type == PropertyNotify && e.xproperty.atom == stamp;
  };
  return WaitFor(event, isStamp, 1000) ? event.xproperty.time : CurrentTime;
}

void OwnWindow::Drop(const std::function<bool(const XEvent&)>& unwanted) {
  display_.Sync();
  Wanted argument{window_, &unwanted};
  XEvent event;
  while (!display_.lost() &&
         XCheckIfEvent(display_.get(), &event, Matches, reinterpret_cast<XPointer>(&argument))) {
  }
}

bool OwnWindow::WaitFor(XEvent& event, const std::function<bool(const XEvent&)>& wanted,
                        std::uint32_t timeoutMs) {
  display_.Flush();
  Wanted argument{window_, &wanted};
  const long long deadline = NowMs() + timeoutMs;
  Display* display = display_.get();
  while (!display_.lost() && stop_.ExitCode() == 0) {
    if (XCheckIfEvent(display, &event, Matches, reinterpret_cast<XPointer>(&argument))) return true;
    const long long left = deadline - NowMs();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::min<long long>(left, kStopLookMs)));
    XEventsQueued(display, QueuedAfterReading);  // reads what has arrived into the queue
  }
  return false;
}

}  // namespace wrenly::x11
