// The key notation: the name of every virtual-key code, and the code a key name stands for.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/keyboard.h"

namespace wrenly::keys {

// The player writes bracketed names in upper case ("[PAGEUP]"), the recorder in mixed case
// ("[PageUp]"); the player reads both.
enum class KeyNameCase { Player, Recorder };

// The notations of virtual-key codes 1 to 256, built once from the keyboard layout in force and
// never changed. The layout's answer for every character is kept with the names, so that
// reading a key name later agrees with the names written.
class KeyNameTable {
 public:
  static constexpr int kSize = 256;
  // The code of a character that no key types: the low byte of the layout's answer -1.
  static constexpr int kNoKey = 255;
  using Names = std::array<std::string, kSize + 1>;  // indexed by code; entry 0 stays empty
  using CharKeys = std::array<std::uint8_t, 256>;

  // The notation of a code from 1 to 256; the empty text for any other code.
  const std::string& Name(int code) const;
  // The key that types a character on that layout (the low byte of its key code), kNoKey when no
  // key types it.
  int KeyOfChar(unsigned char c) const { return keyOfChar_[c]; }

 private:
  friend KeyNameTable BuildKeyNameTable(platform::KeyboardLayout& layout, KeyNameCase nameCase);
  KeyNameTable(Names names, const CharKeys& keyOfChar)
      : names_(std::move(names)), keyOfChar_(keyOfChar) {}

  Names names_;
  CharKeys keyOfChar_;
};

KeyNameTable BuildKeyNameTable(platform::KeyboardLayout& layout, KeyNameCase nameCase);

// The virtual-key code a key text names, any letter case: a bracketed name of the table, an
// "[OEM-n]" form, or a single character (the first character of any other text). -1 when the
// text is bracketed but names nothing. 0 when it names no key: the empty text, an "[OEM-" form
// without a number, and an "[OEM-" number outside 0 to 255 (no key has such a code, so it is
// never sent). Every result lies in -1 to 255.
int KeyCodeFromName(const KeyNameTable& table, std::string_view name);

}  // namespace wrenly::keys
