// Building the virtual-key view of a keymap: character keys first (letters, digits, places,
// punctuation), then the keys of fixed keysyms, then spare codes for keys that alone type some
// character, then the character search.
#include "platform/x11/keymap_table.h"

#include <X11/keysym.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/x11/vk_keysym_table.h"

namespace wrenly::x11 {

namespace {

// Levels 0 and 1 are what a key types alone and with Shift; 2 and 3 need AltGr, which Windows
// reports as Ctrl+Alt.
constexpr std::int16_t kShiftOfLevel[KeyDescription::kLevels] = {0, 1, 6, 7};
constexpr std::size_t kLevels = KeyDescription::kLevels;

// The virtual key of a letter or digit keysym; 0 for any other.
std::uint8_t LetterOrDigitVk(KeySym keysym) {
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<std::uint8_t>('A' + (keysym - XK_a));
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<std::uint8_t>(keysym);
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<std::uint8_t>(keysym);
  return 0;
}

// The keysym of a character and the shift state it adds: the control characters that Enter,
// Backspace, Tab and Escape type, and printable ASCII (whose keysyms are its codes). An accent
// character also has its dead key, which types it before a blank.
struct CharKeysym {
  KeySym keysym = NoSymbol;
  std::int16_t extraShift = 0;
  KeySym dead = NoSymbol;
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
    case '`':
      return {XK_grave, 0, XK_dead_grave};
    case '^':
      return {XK_asciicircum, 0, XK_dead_circumflex};
    case '~':
      return {XK_asciitilde, 0, XK_dead_tilde};
    case '\'':
      return {XK_apostrophe, 0, XK_dead_acute};
    case '"':
      return {XK_quotedbl, 0, XK_dead_diaeresis};
    default:
      return {c >= 0x20 && c < 0x7F ? KeySym{c} : NoSymbol};
  }
}

// The ways a key types a character, in the order they count: its keysym alone or with Shift,
// then with AltGr; then its dead key, alone or with Shift, then with AltGr.
struct TypingWay {
  bool dead;
  std::size_t firstLevel;
  std::size_t lastLevel;
};
constexpr TypingWay kTypingWays[] = {{false, 0, 1}, {false, 2, 3}, {true, 0, 1}, {true, 2, 3}};

// Where each keysym is on the keyboard, ordered by keysym, then keycode, then level, so that
// every search below finds the first key in keycode order without walking the whole keymap.
struct KeysymPlace {
  KeySym keysym;
  std::uint16_t key;  // index into the keys in keycode order
  std::uint8_t level;

  bool operator<(const KeysymPlace& other) const {
    return std::tie(keysym, key, level) < std::tie(other.keysym, other.key, other.level);
  }
};

class Builder {
 public:
  explicit Builder(std::vector<KeyDescription> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end(),
              [](const auto& a, const auto& b) { return a.keycode < b.keycode; });
    for (std::size_t key = 0; key < keys_.size(); ++key) {
      for (std::size_t level = 0; level < kLevels; ++level) {
        const KeySym keysym = keys_[key].levels[level];
        if (keysym == NoSymbol) continue;
        places_.push_back(
            {keysym, static_cast<std::uint16_t>(key), static_cast<std::uint8_t>(level)});
      }
    }
    std::sort(places_.begin(), places_.end());
  }

  KeymapTable::Parts Build() {
    AssignLettersAndDigits();
    AssignPlaces();
    AssignPunctuation();
    AssignFixed();
    AssignSpareCodes();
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
        const std::uint8_t vk = LetterOrDigitVk(key.levels[level]);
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
        const KeysymPlace* place = FirstPlace(static_cast<unsigned char>(c), 0, 1, true);
        if (place != nullptr && Free(oem.vk, keys_[place->key])) {
          Assign(oem.vk, keys_[place->key]);
          break;
        }
      }
    }
  }

  std::span<const KeysymPlace> PlacesOf(KeySym keysym) const {
    const auto [first, last] = std::equal_range(
        places_.begin(), places_.end(), KeysymPlace{keysym, 0, 0},
        [](const KeysymPlace& a, const KeysymPlace& b) { return a.keysym < b.keysym; });
    return {first, last};
  }

  // The first key in keycode order that types the keysym at one of the levels, at the first
  // such level; with `freeOnly` a key that is already some character's virtual key does not
  // count.
  const KeysymPlace* FirstPlace(KeySym keysym, std::size_t first, std::size_t last,
                                bool freeOnly) const {
    for (const KeysymPlace& place : PlacesOf(keysym)) {
      if (place.level < first || place.level > last) continue;
      if (freeOnly && vkOfKey_[keys_[place.key].keycode] != 0) continue;
      return &place;
    }
    return nullptr;
  }

  // A fixed virtual key sends the first key that has one of its keysyms alone, else the first
  // that has one at any level, and reports every key that has one of them alone.
  void AssignFixed() {
    for (const FixedVk& fixed : FixedVks()) {
      const KeysymPlace* sent = nullptr;
      for (std::size_t last : {std::size_t{0}, kLevels - 1}) {
        for (KeySym keysym : fixed.keysyms) {
          if (sent == nullptr && keysym != NoSymbol) sent = FirstPlace(keysym, 0, last, false);
        }
      }
      if (sent == nullptr) continue;
      const auto keycode = static_cast<std::uint8_t>(keys_[sent->key].keycode);
      parts_.keycodeOfVk[fixed.vk] = keycode;
      if (vkOfKey_[keycode] == 0) vkOfKey_[keycode] = fixed.vk;
      parts_.stateKeys[fixed.vk] = StateKeys(fixed, keycode);
    }
  }

  // The sent key first, then every other key that has one of the keysyms alone, in keycode
  // order.
  std::vector<std::uint8_t> StateKeys(const FixedVk& fixed, std::uint8_t sent) const {
    std::vector<std::uint16_t> others;
    for (KeySym keysym : fixed.keysyms) {
      if (keysym == NoSymbol) continue;
      for (const KeysymPlace& place : PlacesOf(keysym)) {
        if (place.level == 0 && keys_[place.key].keycode != sent) others.push_back(place.key);
      }
    }
    std::sort(others.begin(), others.end());
    std::vector<std::uint8_t> keys{sent};
    for (const std::uint16_t key : others) {
      keys.push_back(static_cast<std::uint8_t>(keys_[key].keycode));
    }
    return keys;
  }

  // A key that types a character which no key with a virtual key types gets a punctuation code
  // that is still free, so that the character has a key to press (on the German layout the ß key,
  // whose AltGr types a backslash, and the dead keys of "^" and "`"). KEY ignores the shift state,
  // as it does everywhere.
  void AssignSpareCodes() {
    std::span<const std::uint8_t> spare = SpareOemVks();
    for (std::size_t c = 0; c < parts_.charToKey.size(); ++c) {
      const CharKeysym wanted = KeysymOfChar(static_cast<unsigned char>(c));
      if (wanted.keysym == NoSymbol || FirstTyping(wanted, true) != nullptr) continue;
      const KeysymPlace* place = FirstTyping(wanted, false);
      if (place == nullptr) continue;
      while (!spare.empty() && parts_.keycodeOfVk[spare.front()] != 0) spare = spare.subspan(1);
      if (spare.empty()) return;
      Assign(spare.front(), keys_[place->key]);
    }
  }

  // A character is typed by the first key, in keycode order, that types it in the first way
  // that any key does; only keys that have a virtual key count.
  void SearchCharacters() {
    parts_.charToKey.fill(-1);
    for (std::size_t c = 0; c < parts_.charToKey.size(); ++c) {
      const CharKeysym wanted = KeysymOfChar(static_cast<unsigned char>(c));
      if (wanted.keysym == NoSymbol) continue;
      const KeysymPlace* place = FirstTyping(wanted, true);
      if (place == nullptr) continue;
      const int shift = kShiftOfLevel[place->level] | wanted.extraShift;
      parts_.charToKey[c] =
          static_cast<std::int16_t>(shift << 8 | vkOfKey_[keys_[place->key].keycode]);
    }
  }

  // The place of the first key that types the character, among the keys that have a virtual key
  // (`withVk`) or among those that have none.
  const KeysymPlace* FirstTyping(const CharKeysym& wanted, bool withVk) const {
    for (const TypingWay& way : kTypingWays) {
      const KeySym keysym = way.dead ? wanted.dead : wanted.keysym;
      if (keysym == NoSymbol) continue;
      for (const KeysymPlace& place : PlacesOf(keysym)) {
        if (place.level < way.firstLevel || place.level > way.lastLevel) continue;
        if ((vkOfKey_[keys_[place.key].keycode] != 0) == withVk) return &place;
      }
    }
    return nullptr;
  }

  std::vector<KeyDescription> keys_;
  std::vector<KeysymPlace> places_;
  std::array<std::uint8_t, 256> vkOfKey_{};
  KeymapTable::Parts parts_;
};

}  // namespace

KeymapTable KeymapTable::Build(std::vector<KeyDescription> keys) {
  KeymapTable table;
  table.parts_ = Builder(std::move(keys)).Build();
  return table;
}

std::span<const std::uint8_t> KeymapTable::StateKeysOfVk(int vk) const {
  if (!platform::IsKeyCode(vk)) return {};
  return parts_.stateKeys[platform::KeyIndex(vk)];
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
