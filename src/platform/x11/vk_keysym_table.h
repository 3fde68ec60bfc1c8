// What Windows calls the keys of an X keyboard: virtual-key codes by keysym, by the character a
// key types, or by the key's place on the keyboard, and the scan codes of the keys.
#pragma once

#include <X11/X.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace wrenly::x11 {

// A virtual key that stands for keys of fixed keysyms (Escape, F5, the arrows, Shift, ...). The
// first keysym names the key the virtual key sends; every keysym names a key whose state the
// virtual key reports (VK_SHIFT is down while either Shift key is).
struct FixedVk {
  std::uint8_t vk;
  KeySym keysyms[3];
};
std::span<const FixedVk> FixedVks();

// A punctuation key (VK_OEM_*) is the key that types one of these characters, alone or with
// Shift, and is neither a letter nor a digit key; the first character that finds a key wins. The
// rule gives the same codes as the US and the Japanese layouts of Windows, whose OEM keys sit in
// different places.
struct OemVk {
  std::uint8_t vk;
  std::string_view characters;
};
std::span<const OemVk> OemVks();

// The punctuation codes, in the order they are handed to keys that type a character which no key
// with a code types (a key of that search's characters only with AltGr, or a dead key). Those of
// the keys beside the letters come first, which gives the German layout the codes of Windows.
std::span<const std::uint8_t> SpareOemVks();

// The letter or digit virtual key of a key by its place (its XKB name such as AC01), for layouts
// whose letter keys type no Latin letters; 0 for any other place.
std::uint8_t VkOfKeyPlace(std::string_view xkbName);

// The set-1 scan code (without the 0xE0 prefix) of an evdev key code, as the X server numbers
// keys (the Linux key code + 8); 0 when the key has none.
unsigned ScanCodeOfKeycode(unsigned keycode);

}  // namespace wrenly::x11
