// The event pump: raw key and button events from every device, XKB's keymap, group and
// indicator changes.
#include "platform/x11/x11_events.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>
#include <time.h>

namespace wrenly::x11 {

namespace {

constexpr long long kPumpIntervalNs = 1'000'000;

// The coarse clock costs a few nanoseconds where the precise one costs tens, and ticks every few
// milliseconds: fine enough for keys held as people hold them, cheap enough for every line.
long long CoarseNowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Every raw event costs the server about as much as the key event itself; a burst of synthetic
// input longer than this goes out without them.
constexpr int kBurstBeforePause = 32;

// Raw events reach the root window whatever has the focus or a grab; the master devices report
// each change of any of their devices once, synthetic ones included.
void SelectRawEvents(X11Display& display, bool on) {
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  if (on) {
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
  }
  XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
  XISelectEvents(display.get(), display.root(), &mask, 1);
  display.Sent();
}

}  // namespace

void EventPump::SelectEvents(X11Display& display) {
  if (display.lost()) return;
  SelectRawEvents(display, true);
  const unsigned xkbEvents = XkbNewKeyboardNotifyMask | XkbMapNotifyMask | XkbStateNotifyMask |
                             XkbIndicatorStateNotifyMask;
  XkbSelectEvents(display.get(), XkbUseCoreKbd, xkbEvents, xkbEvents);
  XkbSelectEventDetails(display.get(), XkbUseCoreKbd, XkbStateNotify, XkbAllStateComponentsMask,
                        XkbGroupStateMask);
  // No wait here: the server handles requests in order, so the key state's first reading comes
  // after the selection all the same.
  display.Sent();
}

EventPump::EventPump(X11Display& display, KeyState& keys, X11Keymap& keymap)
    : display_(display), keys_(keys), keymap_(keymap) {}

void EventPump::PumpIfDue() {
  const long long now = CoarseNowNs();
  if (burst_ == 0 && now - lastPumpNs_ < kPumpIntervalNs) return;
  lastPumpNs_ = now;
  Pump();
}

void EventPump::Sending() {
  if (++burst_ == kBurstBeforePause && !display_.lost()) {
    SelectRawEvents(display_, false);
    paused_ = true;
  }
}

// Raw events that were on their way when they were turned off tell of a past the reading
// below has overtaken: they are waited for and dropped before the reading.
void EventPump::ResumeRawEvents() {
  paused_ = false;
  display_.Sync();
  while (XEventsQueued(display_.get(), QueuedAlready) > 0) {
    XEvent event;
    XNextEvent(display_.get(), &event);
    if (event.type != GenericEvent) Handle(event);
  }
  SelectRawEvents(display_, true);
  keys_.Read();
}

void EventPump::Pump() {
  const bool sent = burst_ > 0;
  burst_ = 0;
  if (paused_ && !display_.lost()) {
    ResumeRawEvents();
  } else if (sent && !display_.lost()) {
    // The raw events of what the player itself sent come before the answer to a round trip:
    // without them a key it has just pressed would still read as up.
    display_.Sync();
  }
  Display* display = display_.get();
  while (!display_.lost() && XEventsQueued(display, QueuedAfterReading) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    Handle(event);
  }
  // A new keymap comes with a burst of notices; it is read once, after all of them.
  if (keymapChanged_) {
    keymapChanged_ = false;
    keymap_.Reload();
  }
}

void EventPump::Handle(XEvent& event) {
  if (event.type == GenericEvent && event.xcookie.extension == display_.xiOpcode()) {
    HandleInput(event.xcookie);
  } else if (event.type == display_.xkbEventType()) {
    HandleKeyboard(event);
  } else if (event.type == MappingNotify) {
    XRefreshKeyboardMapping(&event.xmapping);
  } else if (event.type == KeyPress && keyPresses_ != nullptr) {
    keyPresses_->KeyPressed(event.xkey);
  }
}

void EventPump::HandleInput(XGenericEventCookie& cookie) {
  if (!XGetEventData(display_.get(), &cookie)) return;
  const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
  const auto detail = static_cast<unsigned>(raw->detail);
  switch (cookie.evtype) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
      keys_.KeyEvent(detail, cookie.evtype == XI_RawKeyPress);
      break;
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
      keys_.ButtonEvent(detail, cookie.evtype == XI_RawButtonPress);
      break;
    default:
      break;
  }
  XFreeEventData(display_.get(), &cookie);
}

void EventPump::HandleKeyboard(const XEvent& event) {
  const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
  switch (xkb.any.xkb_type) {
    case XkbNewKeyboardNotify:
    case XkbMapNotify:
      keymapChanged_ = true;
      break;
    case XkbStateNotify:
      keymap_.SetGroup(xkb.state.group);
      break;
    case XkbIndicatorStateNotify:
      keys_.IndicatorsChanged(xkb.indicators.state);
      break;
    default:
      break;
  }
}

}  // namespace wrenly::x11
