// Hotkey grabs: one grab per combination of Caps Lock, Num Lock and Scroll Lock, since a passive
// grab matches its modifiers exactly and a lock that is on is a modifier to the server.
#include "platform/x11/x11_hotkey_grabs.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace wrenly::x11 {

namespace {

// The modifiers a hotkey may carry; the rest of an event's state (locks, buttons) is no part
// of which hotkey it is.
constexpr unsigned kHotkeyModifiers = ShiftMask | ControlMask | Mod1Mask;

unsigned XModifiers(int modifiers) {
  return ((modifiers & platform::hotkey_mod::kAlt) != 0 ? Mod1Mask : 0U) |
         ((modifiers & platform::hotkey_mod::kControl) != 0 ? ControlMask : 0U) |
         ((modifiers & platform::hotkey_mod::kShift) != 0 ? ShiftMask : 0U);
}

struct FreeModifierMap {
  void operator()(XModifierKeymap* map) const { XFreeModifiermap(map); }
};

// The modifier bit that a key of `keysym` sets; 0 when none does. Num Lock and Scroll Lock sit
// on whichever ModN the keymap gives them.
unsigned ModifierOf(Display* display, const XModifierKeymap& map, KeySym keysym) {
  for (int modifier = 0; modifier < 8; ++modifier) {
    for (int i = 0; i < map.max_keypermod; ++i) {
      const KeyCode keycode = map.modifiermap[modifier * map.max_keypermod + i];
      if (keycode != 0 && XkbKeycodeToKeysym(display, keycode, 0, 0) == keysym) {
        return 1U << modifier;
      }
    }
  }
  return 0;
}

// The keysyms of the server's own actions (XF86Switch_VT_1 to 12, XF86Ungrab, XF86ClearGrab,
// the video modes, the logs): the server acts on such a key and passes it to no grab.
constexpr KeySym kFirstServerAction = 0x1008FE01;
constexpr KeySym kLastServerAction = 0x1008FE2F;

using Outcome = platform::HotkeyOutcome::Kind;

}  // namespace

HotkeyGrabs::~HotkeyGrabs() {
  if (grabbed_.empty() || display_.lost()) return;
  for (const auto& [id, grabbed] : grabbed_) UngrabAll(grabbed);
  display_.Sync();
}

std::vector<unsigned> HotkeyGrabs::LockStates() const {
  Display* display = display_.get();
  unsigned locks = LockMask;
  const std::unique_ptr<XModifierKeymap, FreeModifierMap> map(XGetModifierMapping(display));
  if (map) {
    locks |= ModifierOf(display, *map, XK_Num_Lock) | ModifierOf(display, *map, XK_Scroll_Lock);
  }
  locks &= ~kHotkeyModifiers;  // a keymap that puts a lock on Alt's bit would grab Alt away
  // Every subset of the lock bits, the empty one first.
  std::vector<unsigned> states{0};
  for (unsigned bit = 1; bit <= locks; bit <<= 1) {
    if ((locks & bit) == 0) continue;
    const std::size_t before = states.size();
    for (std::size_t i = 0; i < before; ++i) states.push_back(states[i] | bit);
  }
  return states;
}

// What the key gives with the modifiers, as the server's keyboard maps it.
bool HotkeyGrabs::KeptByServer(unsigned keycode, unsigned modifiers) const {
  unsigned unused = 0;
  KeySym keysym = NoSymbol;
  if (!XkbLookupKeySym(display_.get(), static_cast<KeyCode>(keycode), modifiers, &unused,
                       &keysym)) {
    return false;
  }
  return keysym >= kFirstServerAction && keysym <= kLastServerAction;
}

platform::HotkeyOutcome HotkeyGrabs::Grab(int id, int modifiers, int vk) {
  const unsigned keycode = keymap_.table().KeycodeOfVk(vk);
  if (keycode == 0) return {Outcome::NoSuchKey};
  if (display_.lost()) return {Outcome::Taken};
  Grabbed wanted{keycode, XModifiers(modifiers), LockStates()};
  if (KeptByServer(keycode, wanted.modifiers)) return {Outcome::KeptBySystem};
  const bool ours = std::ranges::any_of(grabbed_, [&](const auto& entry) {
    return entry.second.keycode == keycode && entry.second.modifiers == wanted.modifiers;
  });
  if (ours) return {Outcome::Taken};
  display_.SyncAndTakeError();  // earlier requests' errors are not the grab's
  for (const unsigned lockState : wanted.lockStates) {
    XGrabKey(display_.get(), static_cast<int>(keycode), wanted.modifiers | lockState,
             display_.root(), False, GrabModeAsync, GrabModeAsync);
  }
  // BadAccess: another client holds one of the combinations. Ours of the others go again, so
  // that a refused hotkey leaves nothing grabbed.
  if (display_.SyncAndTakeError() != 0) {
    UngrabAll(wanted);
    display_.SyncAndTakeError();
    return {Outcome::Taken};
  }
  grabbed_[id] = std::move(wanted);
  return {};
}

void HotkeyGrabs::Ungrab(int id) {
  const auto found = grabbed_.find(id);
  if (found == grabbed_.end()) return;
  if (!display_.lost()) {
    UngrabAll(found->second);
    display_.Flush();
  }
  grabbed_.erase(found);
}

void HotkeyGrabs::UngrabAll(const Grabbed& grabbed) {
  for (const unsigned lockState : grabbed.lockStates) {
    XUngrabKey(display_.get(), static_cast<int>(grabbed.keycode), grabbed.modifiers | lockState,
               display_.root());
    display_.Sent();
  }
}

std::optional<int> HotkeyGrabs::IdOf(const XKeyEvent& event) const {
  for (const auto& [id, grabbed] : grabbed_) {
    if (grabbed.keycode == event.keycode && grabbed.modifiers == (event.state & kHotkeyModifiers)) {
      return id;
    }
  }
  return std::nullopt;
}

}  // namespace wrenly::x11
