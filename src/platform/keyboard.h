// The keyboard layout as the key notation needs it, in Windows virtual-key terms.
#pragma once

#include <cstdint>

namespace wrenly::platform {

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
