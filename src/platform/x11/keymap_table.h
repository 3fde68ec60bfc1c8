// The virtual-key codes of a keyboard as the live X keymap lays it out: which key each virtual key
// sends, which keys it reports the state of, which key types a character.
#pragma once

#include <X11/X.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace wrenly::x11 {

// One key in the keymap's current group: its keysyms by shift level (0 alone, 1 with Shift,
// 2 with AltGr, 3 with Shift and AltGr; NoSymbol where the level types nothing).
struct KeyDescription {
  static constexpr std::size_t kLevels = 4;

  unsigned keycode = 0;  // 8 to 255
  std::string name;      // the XKB name, such as AC01; empty when unknown
  std::array<KeySym, kLevels> levels{};
};

class KeymapTable {
 public:
  // What a keymap gives each virtual key and character.
  struct Parts {
    std::array<std::uint8_t, 256> keycodeOfVk{};
    std::array<std::vector<std::uint8_t>, 256> stateKeys;
    std::array<std::int16_t, 256> charToKey{};
  };

  static KeymapTable Build(std::vector<KeyDescription> keys);

  // The key a virtual key sends; 0 when the keyboard has none.
  unsigned KeycodeOfVk(int vk) const {
    return platform::IsKeyCode(vk) ? parts_.keycodeOfVk[platform::KeyIndex(vk)] : 0;
  }
  // The keys whose state the virtual key reports.
  std::span<const std::uint8_t> StateKeysOfVk(int vk) const;
  // VkKeyScanA's answer: virtual key in the low byte, shift state (1 Shift, 2 Ctrl, 4 Alt) in the
  // high byte; -1 for a character no key types.
  std::int16_t CharToKey(unsigned char c) const { return parts_.charToKey[c]; }
  // The scan code of the key a virtual key sends; 0 when it has none.
  unsigned KeyToScan(int vk) const;
  // Every letter A to Z and digit 0 to 9 has its key.
  bool HasEveryLetterAndDigit() const;

 private:
  Parts parts_;
};

}  // namespace wrenly::x11
