// Opening the X11 desktop.
#include "platform/x11/x11_desktop.h"

#include <cstdlib>
#include <utility>

#include "platform/dialog_rules/notices.h"
#include "platform/native_desktop.h"
#include "platform/x11/companions.h"

namespace wrenly::x11 {

namespace {

// The events are asked for before the key state takes its reading, so that no change of a key
// falls between the two.
X11Display& WithEvents(X11Display& display) {
  EventPump::SelectEvents(display);
  return display;
}

}  // namespace

X11Desktop::X11Desktop(std::unique_ptr<X11Display> display, platform::System& system)
    : system_(system),
      display_(std::move(display)),
      keymap_(WithEvents(*display_)),
      keys_(*display_),
      events_(*display_, keys_, keymap_),
      guard_(HelperProgramPath(system_.ExecutableFolder(), kInputGuardName)),
      blocker_(*display_, guard_),
      input_(*display_, keymap_, keys_, events_, blocker_, guard_),
      clock_(*display_, system_),
      qt_(QtModulePath(system_.ExecutableFolder())),
      session_(*display_, events_, qt_, residentEvents_, system_.stopRequest()),
      ownWindow_(*display_, system_.stopRequest()),
      dialogs_(*display_, qt_, session_, dialog_rules::NoticesOnStandardError()),
      windows_(*display_, clock_, ownWindow_),
      screen_(*display_),
      clipboard_(*display_, ownWindow_, session_,
                 HelperProgramPath(system_.ExecutableFolder(), kClipboardOwnerName),
                 dialog_rules::NoticesOnStandardError()),
      textEntry_(*display_, input_, windows_, clock_),
      sound_(*display_),
      menuWindow_(*display_, qt_, session_, windows_, dialog_rules::NoticesOnStandardError()),
      resident_(*display_, keymap_, events_, qt_, session_, residentEvents_,
                system_.stopRequest()) {}

}  // namespace wrenly::x11

namespace wrenly::platform {

// A display that was named but cannot be reached is worth a word; none named is the plain case of
// a machine without a desktop.
std::unique_ptr<Desktop> OpenNativeDesktop(System& system, NoNativeDesktop& absence) {
  auto display = x11::X11Display::Open(absence.why);
  if (!display) {
    const char* named = std::getenv("DISPLAY");
    absence.worthSaying = named != nullptr && *named != '\0';
    return nullptr;
  }
  return std::make_unique<x11::X11Desktop>(std::move(display), system);
}

}  // namespace wrenly::platform
