// Keys and buttons go out through XTest and are flushed with the next message processing or
// wait, so that a long KEY line costs one write; the state comes back through raw events.
#include "platform/x11/x11_input.h"

#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace wrenly::x11 {

namespace {

namespace mouse = platform::mouse;

struct ButtonFlag {
  unsigned flag;
  unsigned button;
  bool down;
};

// In the order Windows applies them within one event.
constexpr ButtonFlag kButtonFlags[] = {
    {mouse::kLeftDown, 1, true}, {mouse::kLeftUp, 1, false},    {mouse::kRightDown, 3, true},
    {mouse::kRightUp, 3, false}, {mouse::kMiddleDown, 2, true}, {mouse::kMiddleUp, 2, false},
};

// The mouse buttons as virtual keys: left, right, middle and the two side buttons.
unsigned ButtonOfVk(int vk) {
  switch (vk) {
    case 1:
      return 1;
    case 2:
      return 3;
    case 4:
      return 2;
    case 5:
      return 8;
    case 6:
      return 9;
    default:
      return 0;
  }
}

constexpr unsigned kButtonMasks[] = {Button1Mask, Button2Mask, Button3Mask, Button4Mask,
                                     Button5Mask};
// Window managers let a frozen pointer go within milliseconds; one that does not is not waited
// for long.
constexpr auto kFrozenButtonWait = std::chrono::milliseconds(250);

constexpr int kWheelDelta = 120;
constexpr long long kMaxNotches = 10000;
constexpr unsigned kWheelAway = 4;
constexpr unsigned kWheelToward = 5;
constexpr int kAbsoluteRange = 65536;

}  // namespace

X11Input::X11Input(X11Display& display, X11Keymap& keymap, KeyState& keys, EventPump& events,
                   InputBlocker& blocker, GuardLink& guard)
    : display_(display),
      keymap_(keymap),
      keys_(keys),
      events_(events),
      blocker_(blocker),
      held_(display, guard) {}

X11Input::~X11Input() {
  for (unsigned button = 0; button < HeldInput::kButtons; ++button) {
    if (held_.ButtonHeld(button)) Button(button, false);
  }
  for (unsigned keycode = 0; keycode < HeldInput::kKeys; ++keycode) {
    if (held_.KeyHeld(keycode)) Key(keycode, false);
  }
  display_.Flush();
}

void X11Input::SendKey(const platform::KeyEvent& event) {
  if (!platform::IsKeyCode(event.vk)) return;
  const std::size_t index = platform::KeyIndex(event.vk);
  unsigned keycode = keymap_.table().KeycodeOfVk(event.vk);
  if (event.down) {
    pressedWith_[index] = static_cast<unsigned char>(keycode);
  } else if (pressedWith_[index] != 0) {
    keycode = pressedWith_[index];
    pressedWith_[index] = 0;
  }
  if (keycode != 0) Key(keycode, event.down);
}

void X11Input::SendMouse(const platform::MouseEvent& event) {
  if (event.flags & mouse::kMove) Move(event);
  for (const ButtonFlag& button : kButtonFlags) {
    if (event.flags & button.flag) Button(button.button, button.down);
  }
  if (event.flags & mouse::kWheel) Wheel(event.data);
}

void X11Input::SetPointer(platform::Point p) {
  if (display_.lost()) return;
  XTestFakeMotionEvent(display_.get(), DefaultScreen(display_.get()), p.x, p.y, CurrentTime);
  display_.Sent();
}

platform::Point X11Input::GetPointer() {
  if (display_.lost()) return {};
  return QueryPointer().at;
}

void X11Input::TapKeycode(unsigned keycode) {
  Key(keycode, true);
  Key(keycode, false);
}

bool X11Input::KeyDown(int vk) {
  events_.PumpIfDue();
  if (const unsigned button = ButtonOfVk(vk)) return keys_.ButtonDown(button);
  for (const unsigned keycode : keymap_.table().StateKeysOfVk(vk)) {
    if (keys_.KeyDown(keycode)) return true;
  }
  return false;
}

bool X11Input::KeyToggled(int vk) {
  events_.PumpIfDue();
  return keys_.LockOn(vk);
}

void X11Input::Key(unsigned keycode, bool down) {
  if (display_.lost()) return;
  held_.Key(keycode, down);
  XTestFakeKeyEvent(display_.get(), keycode, down, CurrentTime);
  display_.Sent();
  events_.Sending();
}

void X11Input::Button(unsigned button, bool down) {
  if (display_.lost()) return;
  held_.Button(button, down);
  XTestFakeButtonEvent(display_.get(), button, down, CurrentTime);
  display_.Sent();
  events_.Sending();
  WaitUntilHandled(button, down);
}

// A window manager that focuses or raises windows on a click holds the pointer frozen from the
// press until it has looked at it; button events sent meanwhile wait in the server, but a
// pointer move does not, and the waiting events would be delivered where the pointer has moved
// on to. So each button event is given time to be handled before anything else is sent: the
// server shows the button's new state once it has been.
void X11Input::WaitUntilHandled(unsigned button, bool down) {
  if (button == 0 || button > std::size(kButtonMasks)) return;
  display_.Flush();  // the query would write the event unseen by the held-input watch
  const unsigned mask = kButtonMasks[button - 1];
  const auto deadline = std::chrono::steady_clock::now() + kFrozenButtonWait;
  while (((QueryPointer().mask & mask) != 0) != down &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

X11Input::PointerState X11Input::QueryPointer() {
  PointerState state;
  Window root = None;
  Window child = None;
  int windowX = 0;
  int windowY = 0;
  XQueryPointer(display_.get(), display_.root(), &root, &child, &state.at.x, &state.at.y, &windowX,
                &windowY, &state.mask);
  return state;
}

// A relative move goes by dx, dy; an absolute one spreads 0..65535 over the screen.
void X11Input::Move(const platform::MouseEvent& event) {
  if (display_.lost()) return;
  Display* display = display_.get();
  if (event.flags & mouse::kAbsolute) {
    const int screen = DefaultScreen(display);
    const long long x = static_cast<long long>(event.dx) * DisplayWidth(display, screen);
    const long long y = static_cast<long long>(event.dy) * DisplayHeight(display, screen);
    XTestFakeMotionEvent(display, screen, static_cast<int>(x / kAbsoluteRange),
                         static_cast<int>(y / kAbsoluteRange), CurrentTime);
  } else {
    XTestFakeRelativeMotionEvent(display, event.dx, event.dy, CurrentTime);
  }
  display_.Sent();
}

// X wheels turn by whole notches (buttons 4 and 5); what falls short of one waits for the next
// wheel event, as a fine-grained wheel's small steps add up on Windows. One event turns at most
// kMaxNotches, which scrolls any document from end to end, so that a huge count cannot flood
// the server with clicks for minutes.
void X11Input::Wheel(int data) {
  wheelRest_ += data;
  const long long notches = std::clamp(wheelRest_ / kWheelDelta, -kMaxNotches, kMaxNotches);
  wheelRest_ %= kWheelDelta;
  const unsigned button = notches > 0 ? kWheelAway : kWheelToward;
  for (long long i = 0; i < std::abs(notches); ++i) {
    Button(button, true);
    Button(button, false);
  }
}

}  // namespace wrenly::x11
