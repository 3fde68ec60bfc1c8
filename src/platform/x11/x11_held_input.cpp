// Keeping the input guard told of the keys and buttons the player holds.
#include "platform/x11/x11_held_input.h"

#include <string>

namespace wrenly::x11 {

HeldInput::HeldInput(X11Display& display, GuardLink& guard) : display_(display), guard_(guard) {
  display_.Watch(this);
}

HeldInput::~HeldInput() { display_.Watch(nullptr); }

// What this write presses may stay down: the guard hears of it first. Releases are not told
// yet, since they reach the server only with the write.
void HeldInput::BeforeWrite() {
  const Set mayStayDown{told_.keys | held_.keys, told_.buttons | held_.buttons};
  if (mayStayDown != told_) Tell(mayStayDown);
}

void HeldInput::AfterWrite() {
  if (told_ != held_) Tell(held_);
}

// "keys <keycode> ...", then "buttons <button> ...", each line replacing the one before.
void HeldInput::Tell(const Set& set) {
  std::string lines = "keys";
  for (unsigned keycode = 0; keycode < kKeys; ++keycode) {
    if (set.keys[keycode]) lines += " " + std::to_string(keycode);
  }
  lines += "\nbuttons";
  for (unsigned button = 0; button < kButtons; ++button) {
    if (set.buttons[button]) lines += " " + std::to_string(button);
  }
  guard_.Tell(lines + "\n");
  told_ = set;
}

}  // namespace wrenly::x11
