// The keyboard layout as the key notation needs it, in Windows virtual-key terms.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wrenly::platform {

// Tables that hold one entry for each of the 256 virtual-key codes.
inline constexpr std::size_t kKeyCodeCount = 256;

inline bool IsKeyCode(int vk) { return vk >= 0 && vk < static_cast<int>(kKeyCodeCount); }
// The table index of a code for which IsKeyCode holds.
inline std::size_t KeyIndex(int vk) { return static_cast<std::size_t>(vk); }

class KeyboardLayout {
 public:
  virtual ~KeyboardLayout() = default;
  // The key that types a character: virtual-key code in the low byte, shift state in the high
  // byte (1 Shift, 2 Ctrl, 4 Alt); -1 (both bytes 0xFF) when no key types it.
  virtual std::int16_t CharToKey(unsigned char c) = 0;
  // The scan code of a virtual key; 0 when the layout has none.
  virtual unsigned KeyToScan(int vk) = 0;
};

}  // namespace wrenly::platform
