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

  // Grabs the key of virtual key `vk` with the hotkey_mod bits `modifiers` under `id`. False when
  // the keyboard has no such key, when another client holds the grab, or when one of ours has
  // that key and modifiers already.
  bool Grab(int id, int modifiers, int vk);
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
  void UngrabAll(const Grabbed& grabbed);

  X11Display& display_;
  const X11Keymap& keymap_;
  std::map<int, Grabbed> grabbed_;  // by id
};

}  // namespace wrenly::x11
