// The simulated desktop's keyboards: which key types each character and each key's scan code.
#include "platform/headless/keyboard_layouts.h"

#include <array>
#include <cstdint>
#include <span>

#include "common/text/letter_case.h"

namespace wrenly::headless {
namespace {

// One physical key: its virtual-key code, its set-1 scan code, and the characters it types
// alone, with Shift and with Ctrl (0 for none).
struct PhysicalKey {
  std::uint8_t vk;
  std::uint8_t scan;
  char plain = 0;
  char shifted = 0;
  char ctrl = 0;
};

// Keys that are the same on both keyboards. The order matters for characters that two keys
// type: the earlier key answers, as the character search of the real layouts does.
constexpr PhysicalKey kCommonKeys[] = {
    {0x08, 0x0E, '\b', '\b', '\x7F'},  // Backspace; Ctrl+Backspace types DEL
    {0x09, 0x0F, '\t', '\t'},
    {0x0D, 0x1C, '\r', '\r', '\n'},  // Ctrl+Enter types a line feed
    {0x1B, 0x01, '\x1B', '\x1B', '\x1B'},
    {0x20, 0x39, ' ', ' ', ' '},
    {0x03, 0x46},  // Ctrl+Break
    {0x0C, 0x4C},  // Clear: keypad 5 without Num Lock
    {0x10, 0x2A},
    {0x11, 0x1D},
    {0x12, 0x38},
    {0x13, 0x45},
    {0x14, 0x3A},
    {0x21, 0x49},
    {0x22, 0x51},
    {0x23, 0x4F},
    {0x24, 0x47},
    {0x25, 0x4B},
    {0x26, 0x48},
    {0x27, 0x4D},
    {0x28, 0x50},
    {0x2C, 0x54},
    {0x2D, 0x52},
    {0x2E, 0x53},
    {0x5B, 0x5B},
    {0x5C, 0x5C},
    {0x5D, 0x5D},
    {0x60, 0x52},
    {0x61, 0x4F},
    {0x62, 0x50},
    {0x63, 0x51},
    {0x64, 0x4B},
    {0x65, 0x4C},
    {0x66, 0x4D},
    {0x67, 0x47},
    {0x68, 0x48},
    {0x69, 0x49},
    {0x6A, 0x37},
    {0x6B, 0x4E},
    {0x6D, 0x4A},
    {0x6E, 0x53},
    {0x6F, 0x35},
    {0x70, 0x3B},
    {0x71, 0x3C},
    {0x72, 0x3D},
    {0x73, 0x3E},
    {0x74, 0x3F},
    {0x75, 0x40},
    {0x76, 0x41},
    {0x77, 0x42},
    {0x78, 0x43},
    {0x79, 0x44},
    {0x7A, 0x57},
    {0x7B, 0x58},
    {0x7C, 0x64},
    {0x7D, 0x65},
    {0x7E, 0x66},
    {0x7F, 0x67},
    {0x80, 0x68},
    {0x81, 0x69},
    {0x82, 0x6A},
    {0x83, 0x6B},
    {0x84, 0x6C},
    {0x85, 0x6D},
    {0x86, 0x6E},
    {0x87, 0x76},
    {0x90, 0x45},
    {0x91, 0x46},
    {0xA0, 0x2A},
    {0xA1, 0x36},
    {0xA2, 0x1D},
    {0xA3, 0x1D},
    {0xA4, 0x38},
    {0xA5, 0x38},
};

// The letter keys by row, as both keyboards place them.
constexpr std::uint8_t kLetterScans[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // A-M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // N-Z
};

// The digit row and the punctuation keys of the US 101-key keyboard.
constexpr PhysicalKey kUsKeys[] = {
    {0x31, 0x02, '1', '!'},  {0x32, 0x03, '2', '@'},  {0x33, 0x04, '3', '#'},
    {0x34, 0x05, '4', '$'},  {0x35, 0x06, '5', '%'},  {0x36, 0x07, '6', '^'},
    {0x37, 0x08, '7', '&'},  {0x38, 0x09, '8', '*'},  {0x39, 0x0A, '9', '('},
    {0x30, 0x0B, '0', ')'},  {0xBD, 0x0C, '-', '_'},  {0xBB, 0x0D, '=', '+'},
    {0xDB, 0x1A, '[', '{'},  {0xDD, 0x1B, ']', '}'},  {0xDC, 0x2B, '\\', '|'},
    {0xBA, 0x27, ';', ':'},  {0xDE, 0x28, '\'', '"'}, {0xC0, 0x29, '`', '~'},
    {0xBC, 0x33, ',', '<'},  {0xBE, 0x34, '.', '>'},  {0xBF, 0x35, '/', '?'},
    {0xE2, 0x56, '\\', '|'},  // the extra key of 102-key boards; the key above Enter answers first
};

// The digit row, the punctuation keys and the input-method keys of the Japanese 106/109-key
// keyboard. Two keys type a backslash (the yen key and the ro key); the ro key answers for it.
constexpr PhysicalKey kJpKeys[] = {
    {0x31, 0x02, '1', '!'},
    {0x32, 0x03, '2', '"'},
    {0x33, 0x04, '3', '#'},
    {0x34, 0x05, '4', '$'},
    {0x35, 0x06, '5', '%'},
    {0x36, 0x07, '6', '&'},
    {0x37, 0x08, '7', '\''},
    {0x38, 0x09, '8', '('},
    {0x39, 0x0A, '9', ')'},
    {0x30, 0x0B, '0'},
    {0xBD, 0x0C, '-', '='},
    {0xDE, 0x0D, '^', '~'},
    {0xC0, 0x1A, '@', '`'},
    {0xDB, 0x1B, '[', '{'},
    {0xBB, 0x27, ';', '+'},
    {0xBA, 0x28, ':', '*'},
    {0xDD, 0x2B, ']', '}'},
    {0xBC, 0x33, ',', '<'},
    {0xBE, 0x34, '.', '>'},
    {0xBF, 0x35, '/', '?'},
    {0xE2, 0x73, '\\', '_'},
    {0xDC, 0x7D, '\\', '|'},
    {0x15, 0x70},  // Kana
    {0x19, 0x29},  // Kanji: the half-width/full-width key
    {0x1C, 0x79},  // Henkan
    {0x1D, 0x7B},  // Muhenkan
    {0xF0, 0x3A},  // alphanumeric (the Caps Lock key without Shift)
    {0xF2, 0x70},  // hiragana
    {0xF3, 0x29},  // half-width
    {0xF4, 0x29},  // full-width
};

class TableKeyboardLayout final : public platform::KeyboardLayout {
 public:
  explicit TableKeyboardLayout(std::span<const PhysicalKey> layoutKeys) {
    charToKey_.fill(-1);
    scanOfKey_.fill(0);
    AddKeys(kCommonKeys);
    AddKeys(layoutKeys);
    for (int i = 0; i < 26; ++i) {
      AddKey({static_cast<std::uint8_t>('A' + i), kLetterScans[i], static_cast<char>('a' + i),
              static_cast<char>('A' + i)});
    }
  }

  std::int16_t CharToKey(unsigned char c) override { return charToKey_[c]; }

  unsigned KeyToScan(int vk) override {
    return platform::IsKeyCode(vk) ? scanOfKey_[platform::KeyIndex(vk)] : 0;
  }

 private:
  void AddKeys(std::span<const PhysicalKey> keys) {
    for (const PhysicalKey& key : keys) AddKey(key);
  }

  // The first key to claim a character or a scan code keeps it.
  void AddKey(const PhysicalKey& key) {
    if (scanOfKey_[key.vk] == 0) scanOfKey_[key.vk] = key.scan;
    const char typed[] = {key.plain, key.shifted, key.ctrl};
    for (int shiftState = 0; shiftState < 3; ++shiftState) {
      const auto c = static_cast<unsigned char>(typed[shiftState]);
      if (c == 0 || charToKey_[c] != -1) continue;
      const int modifier = shiftState == 0 ? 0 : 1 << (shiftState - 1);  // Shift 1, Ctrl 2
      charToKey_[c] = static_cast<std::int16_t>(modifier << 8 | key.vk);
    }
  }

  std::array<std::int16_t, 256> charToKey_{};
  std::array<std::uint8_t, 256> scanOfKey_{};
};

}  // namespace

std::unique_ptr<platform::KeyboardLayout> MakeKeyboardLayout(std::string_view name) {
  if (text::EqualsIgnoringCase(name, "us")) return std::make_unique<TableKeyboardLayout>(kUsKeys);
  if (text::EqualsIgnoringCase(name, "jp")) return std::make_unique<TableKeyboardLayout>(kJpKeys);
  return nullptr;
}

}  // namespace wrenly::headless
