// Every key and button change of the user's devices as it happens, in virtual-key terms.
#include "platform/x11/x11_raw_input.h"

#include <X11/Xlib-xcb.h>
#include <X11/extensions/XI2proto.h>
#include <X11/extensions/XInput2.h>

#include <cstdlib>
#include <cstring>

namespace wrenly::x11 {
namespace {

// X's button numbers as virtual keys: 2 is the middle button, 3 the right one; the wheel's
// buttons and the rest are no keys.
int VkOfButton(unsigned button) {
  switch (button) {
    case 1:
      return 1;
    case 2:
      return 4;
    case 3:
      return 2;
    default:
      return 0;
  }
}

void SelectRawEvents(X11Display& display) {
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XISetMask(bits, XI_RawButtonPress);
  XISetMask(bits, XI_RawButtonRelease);
  XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
  XISelectEvents(display.get(), display.root(), &mask, 1);
  XkbSelectEvents(display.get(), XkbUseCoreKbd, XkbNewKeyboardNotifyMask | XkbMapNotifyMask,
                  XkbNewKeyboardNotifyMask | XkbMapNotifyMask);
  display.Flush();
}

// At least this much taken from one read of the socket, and the read may have stopped at the end
// of libxcb's buffer rather than of what the server sent.
constexpr std::size_t kFullRead = 2048;

// An event's bytes as the server sent them: 32, and an extension's generic event its length more.
std::size_t SizeOf(const xcb_generic_event_t& event) {
  if ((event.response_type & 0x7F) != XCB_GE_GENERIC) return 32;
  static_assert(sizeof(xcb_ge_generic_event_t) <= sizeof(xcb_generic_event_t));
  xcb_ge_generic_event_t generic;
  std::memcpy(&generic, &event, sizeof generic);
  return 32 + 4 * std::size_t{generic.length};
}

}  // namespace

std::unique_ptr<RawInput> RawInput::Open(std::string& why) {
  std::unique_ptr<X11Display> display = X11Display::Open(why);
  if (!display) return nullptr;
  SelectRawEvents(*display);
  // The events are read straight from the connection's own queue: Xlib's reading of them takes
  // several reads of the socket for each one.
  XSetEventQueueOwner(display->get(), XCBOwnsEventQueue);
  return std::unique_ptr<RawInput>(new RawInput(std::move(display)));
}

RawInput::RawInput(std::unique_ptr<X11Display> display)
    : display_(std::move(display)),
      connection_(XGetXCBConnection(display_->get())),
      keymap_(*display_) {
  MapKeys();
}

int RawInput::Fd() const { return ConnectionNumber(display_->get()); }

void RawInput::MapKeys() {
  for (auto& vks : vksOfKeycode_) vks.clear();
  for (int vk = 1; vk < 256; ++vk) {
    for (std::uint8_t keycode : keymap_.table().StateKeysOfVk(vk)) {
      vksOfKeycode_[keycode].push_back(static_cast<std::uint8_t>(vk));
    }
  }
}

void RawInput::Drain(std::vector<platform::InputChange>& changes) {
  if (display_->lost()) return;
  // libxcb reads the socket only when its queue has run dry, and a read takes what fits its
  // buffer of 4 KiB. A read that brought less than half of that found the socket empty, so
  // another would find nothing; after a fuller one the drain reads again. Events that a reply
  // (the keymap, the pointer's place) brings along are queued, and taken in the same drain.
  std::size_t bytes = 0;
  do {
    bytes = 0;
    for (xcb_generic_event_t* event = xcb_poll_for_event(connection_); event != nullptr;
         event = xcb_poll_for_queued_event(connection_)) {
      bytes += SizeOf(*event);
      Handle(*event, changes);
      std::free(event);
    }
  } while (bytes >= kFullRead);
}

void RawInput::Handle(const xcb_generic_event_t& event,
                      std::vector<platform::InputChange>& changes) {
  const int type = event.response_type & 0x7F;
  if (type == display_->xkbEventType()) {
    keymap_.Reload();
    MapKeys();
    return;
  }
  if (type != GenericEvent) return;
  // A raw event's fields all lie in the first 32 bytes, which the library keeps as they came.
  static_assert(sizeof(xXIRawEvent) <= sizeof(xcb_generic_event_t));
  xXIRawEvent raw;
  std::memcpy(&raw, &event, sizeof raw);
  if (raw.extension != display_->xiOpcode()) return;
  const unsigned detail = raw.detail;
  lastTime_ = raw.time;
  switch (raw.evtype) {
    case XI_RawKeyPress:
    case XI_RawKeyRelease:
      KeyChanged(detail, raw.evtype == XI_RawKeyPress, lastTime_, changes);
      break;
    case XI_RawButtonPress:
    case XI_RawButtonRelease:
      ButtonChanged(detail, raw.evtype == XI_RawButtonPress, lastTime_, changes);
      break;
    default:
      break;
  }
}

void RawInput::KeyChanged(unsigned keycode, bool down, std::uint32_t time,
                          std::vector<platform::InputChange>& out) {
  if (keycode >= keysDown_.size()) return;
  keysDown_[keycode] = down;
  for (std::uint8_t vk : vksOfKeycode_[keycode]) {
    bool vkDown = false;
    for (std::uint8_t key : keymap_.table().StateKeysOfVk(vk)) vkDown = vkDown || keysDown_[key];
    if (vksDown_[vk] == vkDown) continue;
    vksDown_[vk] = vkDown;
    out.push_back({vk, vkDown, {}, time});
  }
}

void RawInput::ButtonChanged(unsigned button, bool down, std::uint32_t time,
                             std::vector<platform::InputChange>& out) {
  const int vk = VkOfButton(button);
  if (vk == 0) return;
  out.push_back({vk, down, down ? Pointer() : platform::Point{}, time});
}

// Asked at once, while the pointer is still where the press happened.
platform::Point RawInput::Pointer() {
  Window root = 0;
  Window child = 0;
  int x = 0;
  int y = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned mask = 0;
  XQueryPointer(display_->get(), display_->root(), &root, &child, &x, &y, &windowX, &windowY,
                &mask);
  return {x, y};
}

}  // namespace wrenly::x11
