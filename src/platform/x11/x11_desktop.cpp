// Opening the X11 desktop.
#include "platform/x11/x11_desktop.h"

#include <utility>

#include "platform/headless/notices.h"
#include "platform/x11_desktop.h"

namespace wrenly::x11 {

namespace {

// The events are asked for before the key state takes its reading, so that no change of a key
// falls between the two.
X11Display& WithEvents(X11Display& display) {
  EventPump::SelectEvents(display);
  return display;
}

}  // namespace

X11Desktop::X11Desktop(std::unique_ptr<X11Display> display)
    : display_(std::move(display)),
      keymap_(WithEvents(*display_)),
      keys_(*display_),
      events_(*display_, keys_, keymap_),
      blocker_(*display_, system_.ProgramFolder()),
      input_(*display_, keymap_, keys_, events_, blocker_),
      clock_(*display_),
      qt_(system_.ProgramFolder()),
      dialogs_(*display_, qt_, headless::NoticesOnStandardError()),
      session_(*display_, events_, qt_),
      windows_(*display_, clock_),
      screen_(*display_) {}

}  // namespace wrenly::x11

namespace wrenly::platform {

std::unique_ptr<Desktop> OpenX11Desktop(std::string& why) {
  auto display = x11::X11Display::Open(why);
  if (!display) return nullptr;
  return std::make_unique<x11::X11Desktop>(std::move(display));
}

}  // namespace wrenly::platform
