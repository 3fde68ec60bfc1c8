// Building the virtual-key view of a keymap: character keys first (letters, digits, places,
// punctuation), then the keys of fixed keysyms, then the character search.
#include "platform/x11/keymap_table.h"

#include <X11/keysym.h>

#include <algorithm>

#include "platform/x11/vk_keysym_table.h"

namespace wrenly::x11 {

namespace {

// Levels 0 and 1 are what a key types alone and with Shift; 2 and 3 need AltGr, which Windows
// reports as Ctrl+Alt.
constexpr std::int16_t kShiftOfLevel[] = {0, 1, 6, 7};
constexpr std::size_t kLevels = std::size(kShiftOfLevel);

KeySym Level(const KeyDescription& key, std::size_t level) {
  return level < key.levels.size() ? key.levels[level] : NoSymbol;
}

bool TypesAt(const KeyDescription& key, KeySym keysym, std::size_t firstLevel,
             std::size_t lastLevel) {
  for (std::size_t level = firstLevel; level <= lastLevel; ++level) {
    if (Level(key, level) == keysym) return true;
  }
  return false;
}

// The virtual key of a letter or digit keysym; 0 for any other.
std::uint8_t LetterOrDigitVk(KeySym keysym) {
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<std::uint8_t>('A' + (keysym - XK_a));
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<std::uint8_t>(keysym);
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<std::uint8_t>(keysym);
  return 0;
}

// The keysym of a character and the shift state it adds: the control characters that Enter,
// Backspace, Tab and Escape type, and printable ASCII (whose keysyms are its codes).
struct CharKeysym {
  KeySym keysym = NoSymbol;
  std::int16_t extraShift = 0;
};

CharKeysym KeysymOfChar(unsigned char c) {
  switch (c) {
    case '\b':
      return {XK_BackSpace};
    case '\t':
      return {XK_Tab};
    case '\r':
      return {XK_Return};
    case '\n':
      return {XK_Return, 2};  // Ctrl+Enter
    case 0x1B:
      return {XK_Escape};
    case 0x7F:
      return {XK_BackSpace, 2};  // Ctrl+Backspace
    default:
      return {c >= 0x20 && c < 0x7F ? KeySym{c} : NoSymbol};
  }
}

class Builder {
 public:
  explicit Builder(std::span<const KeyDescription> keys) : keys_(keys.begin(), keys.end()) {
    std::sort(keys_.begin(), keys_.end(),
              [](const auto& a, const auto& b) { return a.keycode < b.keycode; });
  }

  KeymapTable::Parts Build() {
    AssignLettersAndDigits();
    AssignPlaces();
    AssignPunctuation();
    AssignFixed();
    SearchCharacters();
    return std::move(parts_);
  }

 private:
  void Assign(std::uint8_t vk, const KeyDescription& key) {
    const auto keycode = static_cast<std::uint8_t>(key.keycode);
    parts_.keycodeOfVk[vk] = keycode;
    parts_.stateKeys[vk] = {keycode};
    vkOfKey_[keycode] = vk;
  }

  bool Free(std::uint8_t vk, const KeyDescription& key) const {
    return parts_.keycodeOfVk[vk] == 0 && vkOfKey_[key.keycode] == 0;
  }

  void AssignLettersAndDigits() {
    for (const KeyDescription& key : keys_) {
      for (std::size_t level = 0; level < 2; ++level) {
        const std::uint8_t vk = LetterOrDigitVk(Level(key, level));
        if (vk != 0 && Free(vk, key)) Assign(vk, key);
      }
    }
  }

  void AssignPlaces() {
    for (const KeyDescription& key : keys_) {
      const std::uint8_t vk = VkOfKeyPlace(key.name);
      if (vk != 0 && Free(vk, key)) Assign(vk, key);
    }
  }

  void AssignPunctuation() {
    for (const OemVk& oem : OemVks()) {
      for (const char c : oem.characters) {
        const KeyDescription* key = FirstKey(static_cast<unsigned char>(c), 0, 1, true);
        if (key != nullptr && Free(oem.vk, *key)) {
          Assign(oem.vk, *key);
          break;
        }
      }
    }
  }

  // The first key in keycode order that types the keysym at one of the levels; with `freeOnly`
  // a key that is already some character's virtual key does not count.
  const KeyDescription* FirstKey(KeySym keysym, std::size_t first, std::size_t last,
                                 bool freeOnly) const {
    for (const KeyDescription& key : keys_) {
      if (freeOnly && vkOfKey_[key.keycode] != 0) continue;
      if (TypesAt(key, keysym, first, last)) return &key;
    }
    return nullptr;
  }

  // A fixed virtual key sends the first key that has one of its keysyms alone, else the first
  // that has one at any level, and reports every key that has one of them alone.
  void AssignFixed() {
    for (const FixedVk& fixed : FixedVks()) {
      const KeyDescription* sent = nullptr;
      for (std::size_t last : {std::size_t{0}, kLevels - 1}) {
        for (KeySym keysym : fixed.keysyms) {
          if (sent == nullptr && keysym != NoSymbol) sent = FirstKey(keysym, 0, last, false);
        }
      }
      if (sent == nullptr) continue;
      const auto keycode = static_cast<std::uint8_t>(sent->keycode);
      parts_.keycodeOfVk[fixed.vk] = keycode;
      if (vkOfKey_[keycode] == 0) vkOfKey_[keycode] = fixed.vk;
      auto& state = parts_.stateKeys[fixed.vk];
      state = {keycode};
      for (const KeyDescription& key : keys_) {
        for (KeySym keysym : fixed.keysyms) {
          if (keysym != NoSymbol && Level(key, 0) == keysym && key.keycode != keycode) {
            state.push_back(static_cast<std::uint8_t>(key.keycode));
          }
        }
      }
    }
  }

  // A character is typed by the first key, in keycode order, that has it alone or with Shift,
  // else the first that has it with AltGr; only keys that have a virtual key count.
  void SearchCharacters() {
    parts_.charToKey.fill(-1);
    for (int c = 0; c < 256; ++c) {
      const CharKeysym wanted = KeysymOfChar(static_cast<unsigned char>(c));
      if (wanted.keysym == NoSymbol) continue;
      for (const auto& [first, last] : {std::pair<std::size_t, std::size_t>{0, 1}, {2, 3}}) {
        if (FindTyping(wanted, first, last, parts_.charToKey[c])) break;
      }
    }
  }

  bool FindTyping(const CharKeysym& wanted, std::size_t first, std::size_t last,
                  std::int16_t& answer) const {
    for (const KeyDescription& key : keys_) {
      const std::uint8_t vk = vkOfKey_[key.keycode];
      if (vk == 0) continue;
      for (std::size_t level = first; level <= last; ++level) {
        if (Level(key, level) != wanted.keysym) continue;
        const int shift = kShiftOfLevel[level] | wanted.extraShift;
        answer = static_cast<std::int16_t>(shift << 8 | vk);
        return true;
      }
    }
    return false;
  }

  std::vector<KeyDescription> keys_;
  std::array<std::uint8_t, 256> vkOfKey_{};
  KeymapTable::Parts parts_;
};

}  // namespace

KeymapTable KeymapTable::Build(std::span<const KeyDescription> keys) {
  KeymapTable table;
  table.parts_ = Builder(keys).Build();
  return table;
}

std::span<const std::uint8_t> KeymapTable::StateKeysOfVk(int vk) const {
  if (!InRange(vk)) return {};
  return parts_.stateKeys[vk];
}

unsigned KeymapTable::KeyToScan(int vk) const { return ScanCodeOfKeycode(KeycodeOfVk(vk)); }

bool KeymapTable::HasEveryLetterAndDigit() const {
  for (int vk = 'A'; vk <= 'Z'; ++vk) {
    if (KeycodeOfVk(vk) == 0) return false;
  }
  for (int vk = '0'; vk <= '9'; ++vk) {
    if (KeycodeOfVk(vk) == 0) return false;
  }
  return true;
}

}  // namespace wrenly::x11
