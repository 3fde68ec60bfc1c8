// The key state: one query of the server at the start, then its raw events.
#include "platform/x11/x11_key_state.h"

#include <X11/XKBlib.h>

namespace wrenly::x11 {

namespace {

constexpr int kCapsLock = 0x14;
constexpr int kNumLock = 0x90;
constexpr int kScrollLock = 0x91;

// The pointer's button masks in the order of the button numbers 1 to 5.
constexpr unsigned kButtonMasks[] = {Button1Mask, Button2Mask, Button3Mask, Button4Mask,
                                     Button5Mask};

int IndicatorIndex(X11Display& display, const char* name) {
  int index = -1;
  Bool on = False;
  if (!XkbGetNamedIndicator(display.get(), display.Intern(name), &index, &on, nullptr, nullptr)) {
    return -1;
  }
  return index;
}

}  // namespace

KeyState::KeyState(X11Display& display) : display_(display) { Read(); }

void KeyState::Read() {
  if (display_.lost()) return;
  char keys[32] = {};
  XQueryKeymap(display_.get(), keys);
  for (unsigned keycode = 0; keycode < 256; ++keycode) {
    keys_[keycode] = (keys[keycode / 8] >> (keycode % 8)) & 1;
  }
  Window root = None;
  Window child = None;
  int rootX = 0;
  int rootY = 0;
  int x = 0;
  int y = 0;
  unsigned mask = 0;
  XQueryPointer(display_.get(), display_.root(), &root, &child, &rootX, &rootY, &x, &y, &mask);
  for (unsigned i = 0; i < std::size(kButtonMasks); ++i) buttons_[i + 1] = mask & kButtonMasks[i];
}

void KeyState::KeyEvent(unsigned keycode, bool down) {
  if (keycode < 256) keys_[keycode] = down;
}

void KeyState::ButtonEvent(unsigned button, bool down) {
  if (button < 32) buttons_[button] = down;
}

void KeyState::IndicatorsChanged(unsigned state) { indicators_ = state; }

bool KeyState::LockOn(int vk) {
  if (!locks_) ReadIndicators();
  const int index = vk == kCapsLock     ? locks_->caps
                    : vk == kNumLock    ? locks_->num
                    : vk == kScrollLock ? locks_->scroll
                                        : -1;
  return index >= 0 && (indicators_ >> index & 1);
}

void KeyState::ReadIndicators() {
  locks_ = LockIndicators{};
  if (display_.lost()) return;
  locks_->caps = IndicatorIndex(display_, "Caps Lock");
  locks_->num = IndicatorIndex(display_, "Num Lock");
  locks_->scroll = IndicatorIndex(display_, "Scroll Lock");
  unsigned state = 0;
  if (XkbGetIndicatorState(display_.get(), XkbUseCoreKbd, &state) == Success) indicators_ = state;
}

}  // namespace wrenly::x11
