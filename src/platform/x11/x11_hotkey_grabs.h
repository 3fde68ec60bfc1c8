// Global hotkeys as passive key grabs on the root window.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/resident.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_keymap.h"

namespace wrenly::x11 {

class HotkeyGrabs {
 public:
  HotkeyGrabs(X11Display& display, const X11Keymap& keymap) : display_(display), keymap_(keymap) {}
  // The grabs go with the player even where no one ungrabbed them one by one.
  ~HotkeyGrabs();
  HotkeyGrabs(const HotkeyGrabs&) = delete;
  HotkeyGrabs& operator=(const HotkeyGrabs&) = delete;

  // Grabs the key of virtual key `vk` with the hotkey_mod bits `modifiers` under `id`. Refused
  // when the keyboard has no such key, when the keymap makes the combination one of the server's
  // own actions, when another client holds the grab, or when one of ours has that key and
  // modifiers already.
  platform::HotkeyOutcome Grab(int id, int modifiers, int vk);
  void Ungrab(int id);
  // The id of the hotkey a grabbed key press belongs to.
  std::optional<int> IdOf(const XKeyEvent& event) const;

 private:
  struct Grabbed {
    unsigned keycode = 0;
    unsigned modifiers = 0;            // X modifier bits
    std::vector<unsigned> lockStates;  // every combination of the lock modifiers, grabbed each
  };

  std::vector<unsigned> LockStates() const;
  bool KeptByServer(unsigned keycode, unsigned modifiers) const;
  void UngrabAll(const Grabbed& grabbed);

  X11Display& display_;
  const X11Keymap& keymap_;
  std::map<int, Grabbed> grabbed_;  // by id
};

}  // namespace wrenly::x11
