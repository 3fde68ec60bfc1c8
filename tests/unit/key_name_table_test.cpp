// Key names written by both programs and read back by the player, on both headless keyboards.
#include "common/keys/key_name_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "platform/headless/keyboard_layouts.h"

namespace wrenly::keys {
namespace {

std::unique_ptr<platform::KeyboardLayout> Layout(std::string_view name) {
  auto layout = headless::MakeKeyboardLayout(name);
  EXPECT_NE(layout, nullptr) << name;
  return layout;
}

// ---- the headless keyboards ----

TEST(HeadlessKeyboardLayouts, AreChosenByNameInAnyCase) {
  EXPECT_NE(headless::MakeKeyboardLayout(headless::kDefaultKeyboardLayout), nullptr);
  EXPECT_NE(headless::MakeKeyboardLayout("US"), nullptr);
  EXPECT_NE(headless::MakeKeyboardLayout("jp"), nullptr);
  EXPECT_EQ(headless::MakeKeyboardLayout(""), nullptr);
  EXPECT_EQ(headless::MakeKeyboardLayout("de"), nullptr);
  EXPECT_EQ(headless::MakeKeyboardLayout("jp106"), nullptr);
}

struct CharCase {
  const char* layout;
  unsigned char c;
  int key;  // vk | shift state << 8; -1 for no key
};

TEST(HeadlessKeyboardLayouts, TypeEachCharacterWithTheKeyOfThatKeyboard) {
  const CharCase cases[] = {
      // Keys that agree.
      {"us", 'a', 0x041},
      {"us", 'A', 0x141},
      {"jp", 'z', 0x05A},
      {"jp", 'Z', 0x15A},
      {"us", '0', 0x030},
      {"jp", '9', 0x039},
      {"us", ' ', 0x020},
      {"jp", ' ', 0x020},
      {"us", ',', 0x0BC},
      {"jp", '<', 0x1BC},
      {"us", '/', 0x0BF},
      {"jp", '?', 0x1BF},
      {"us", '\r', 0x00D},
      {"us", '\t', 0x009},
      {"us", '\b', 0x008},
      {"jp", 0x1B, 0x01B},
      {"us", '\n', 0x20D},
      // Keys that differ: the digit row's shifted characters ...
      {"us", '@', 0x132},
      {"jp", '@', 0x0C0},
      {"us", '"', 0x1DE},
      {"jp", '"', 0x132},
      {"us", '^', 0x136},
      {"jp", '^', 0x0DE},
      {"us", '&', 0x137},
      {"jp", '&', 0x136},
      {"us", '\'', 0x0DE},
      {"jp", '\'', 0x137},
      {"us", '(', 0x139},
      {"jp", '(', 0x138},
      {"us", ')', 0x130},
      {"jp", ')', 0x139},
      {"us", '*', 0x138},
      {"jp", '*', 0x1BA},
      // ... and the punctuation keys.
      {"us", ':', 0x1BA},
      {"jp", ':', 0x0BA},
      {"us", ';', 0x0BA},
      {"jp", ';', 0x0BB},
      {"us", '+', 0x1BB},
      {"jp", '+', 0x1BB},
      {"us", '=', 0x0BB},
      {"jp", '=', 0x1BD},
      {"us", '-', 0x0BD},
      {"jp", '-', 0x0BD},
      {"us", '_', 0x1BD},
      {"jp", '_', 0x1E2},
      {"us", '[', 0x0DB},
      {"jp", '[', 0x0DB},
      {"us", ']', 0x0DD},
      {"jp", ']', 0x0DD},
      {"us", '{', 0x1DB},
      {"jp", '}', 0x1DD},
      {"us", '\\', 0x0DC},
      {"jp", '\\', 0x0E2},
      {"us", '|', 0x1DC},
      {"jp", '|', 0x1DC},
      {"us", '`', 0x0C0},
      {"jp", '`', 0x1C0},
      {"us", '~', 0x1C0},
      {"jp", '~', 0x1DE},
      // Neither keyboard types half-width katakana, lead bytes or the zero byte here.
      {"us", 0xB1, -1},
      {"jp", 0xB1, -1},
      {"jp", 0x82, -1},
      {"us", 0x00, -1},
  };
  for (const CharCase& t : cases) {
    EXPECT_EQ(Layout(t.layout)->CharToKey(t.c), t.key) << t.layout << " char " << int{t.c};
  }
}

// Every printable character is typed by a key that has a scan code, so KEY can send it.
TEST(HeadlessKeyboardLayouts, TypeEveryPrintableCharacterWithARealKey) {
  for (const char* name : {"us", "jp"}) {
    auto layout = Layout(name);
    for (int c = 0x20; c <= 0x7E; ++c) {
      const int key = layout->CharToKey(static_cast<unsigned char>(c));
      ASSERT_NE(key, -1) << name << " char " << static_cast<char>(c);
      EXPECT_NE(layout->KeyToScan(key & 0xFF), 0u) << name << " char " << static_cast<char>(c);
      EXPECT_LE(key >> 8, 1) << name << " char " << static_cast<char>(c);  // at most Shift
    }
  }
}

TEST(HeadlessKeyboardLayouts, MapKeysToTheirScanCodes) {
  struct ScanCase {
    const char* layout;
    int vk;
    unsigned scan;
  } const cases[] = {
      {"us", 'A', 0x1E},  {"jp", 'A', 0x1E},  {"us", 'Q', 0x10},  {"us", 'M', 0x32},
      {"us", '1', 0x02},  {"us", '0', 0x0B},  {"us", 0x0D, 0x1C}, {"us", 0x10, 0x2A},
      {"us", 0x2E, 0x53}, {"us", 0x7B, 0x58}, {"us", 0x90, 0x45}, {"us", 0x6F, 0x35},
      {"us", 0xBA, 0x27}, {"jp", 0xBA, 0x28}, {"us", 0xBB, 0x0D}, {"jp", 0xBB, 0x27},
      {"us", 0xC0, 0x29}, {"jp", 0xC0, 0x1A}, {"us", 0xDE, 0x28}, {"jp", 0xDE, 0x0D},
      {"us", 0xDB, 0x1A}, {"jp", 0xDB, 0x1B}, {"us", 0xDC, 0x2B}, {"jp", 0xDC, 0x7D},
      {"us", 0xE2, 0x56}, {"jp", 0xE2, 0x73}, {"jp", 0x1C, 0x79}, {"jp", 0x1D, 0x7B},
      {"us", 0x1C, 0x00}, {"us", 0x01, 0x00}, {"us", -1, 0x00},   {"us", 300, 0x00},
  };
  for (const ScanCase& t : cases) {
    EXPECT_EQ(Layout(t.layout)->KeyToScan(t.vk), t.scan) << t.layout << " vk " << t.vk;
  }
}

// ---- the table of names ----

class KeyNames : public ::testing::Test {
 protected:
  std::unique_ptr<platform::KeyboardLayout> us_ = Layout("us");
  std::unique_ptr<platform::KeyboardLayout> jp_ = Layout("jp");
  KeyNameTable usPlayer_ = BuildKeyNameTable(*us_, KeyNameCase::Player);
  KeyNameTable usRecorder_ = BuildKeyNameTable(*us_, KeyNameCase::Recorder);
  KeyNameTable jpPlayer_ = BuildKeyNameTable(*jp_, KeyNameCase::Player);
  KeyNameTable jpRecorder_ = BuildKeyNameTable(*jp_, KeyNameCase::Recorder);

  const KeyNameTable& Table(std::string_view layout, KeyNameCase nameCase) const {
    if (layout == "us") return nameCase == KeyNameCase::Player ? usPlayer_ : usRecorder_;
    return nameCase == KeyNameCase::Player ? jpPlayer_ : jpRecorder_;
  }
};

struct SlotCase {
  const char* layout;
  KeyNameCase nameCase;
  int code;
  const char* name;
};

constexpr KeyNameCase kPlayer = KeyNameCase::Player;
constexpr KeyNameCase kRecorder = KeyNameCase::Recorder;

TEST_F(KeyNames, HoldTheNameOfEachSlot) {
  const SlotCase cases[] = {
      // Fixed names in each program's letter case.
      {"us", kPlayer, 1, "[LCLICK]"},
      {"us", kRecorder, 1, "[LClick]"},
      {"us", kPlayer, 4, "[MCLICK]"},
      {"us", kRecorder, 4, "[MClick]"},
      {"us", kPlayer, 13, "[RET]"},
      {"us", kRecorder, 13, "[RET]"},
      {"us", kPlayer, 16, "[SHIFT]"},
      {"us", kRecorder, 16, "[Shift]"},
      {"jp", kPlayer, 33, "[PAGEUP]"},
      {"jp", kRecorder, 33, "[PageUp]"},
      {"jp", kPlayer, 44, "[PRINTSCREEN]"},
      {"jp", kRecorder, 44, "[PrintScreen]"},
      {"jp", kPlayer, 21, "[KANA]"},
      {"jp", kRecorder, 21, "[Kana]"},
      {"jp", kPlayer, 29, "[MUHENKAN]"},
      {"jp", kRecorder, 29, "[Muhenkan]"},
      {"us", kPlayer, 91, "[Windows]"},
      {"us", kPlayer, 92, "[Windows]"},
      {"us", kPlayer, 93, "[Appli]"},
      {"us", kRecorder, 93, "[Appli]"},
      {"us", kPlayer, 96, "[NUM0]"},
      {"us", kRecorder, 105, "[NUM9]"},
      {"us", kPlayer, 108, "[SEPARATER]"},
      {"us", kPlayer, 111, "[NUM/]"},
      {"us", kPlayer, 112, "[F1]"},
      {"jp", kRecorder, 123, "[F12]"},
      {"us", kPlayer, 144, "[NUMLOCK]"},
      {"us", kRecorder, 144, "[NumLock]"},
      {"jp", kPlayer, 145, "[SCROLLLOCK]"},
      {"jp", kRecorder, 145, "[ScrollLock]"},
      // Digits and letters in the slots of their keys.
      {"us", kPlayer, 48, "0"},
      {"jp", kRecorder, 57, "9"},
      {"us", kRecorder, 65, "A"},
      {"jp", kPlayer, 90, "Z"},
      // A character typed with Shift on another character's key takes that key's slot.
      {"us", kPlayer, 50, "@"},
      {"jp", kPlayer, 50, "2"},
      {"us", kPlayer, 54, "^"},
      {"jp", kPlayer, 54, "6"},
      {"us", kPlayer, 189, "_"},
      {"jp", kPlayer, 189, "-"},
      {"us", kPlayer, 186, "[Semicolon]"},
      {"jp", kPlayer, 186, ":"},
      {"us", kRecorder, 187, "[OEM-187]"},
      {"jp", kRecorder, 187, "[Semicolon]"},
      {"us", kPlayer, 192, "[OEM-192]"},
      {"jp", kPlayer, 192, "@"},
      {"us", kPlayer, 220, "\\"},
      {"jp", kPlayer, 220, "[OEM-220]"},
      {"us", kPlayer, 222, "[OEM-222]"},
      {"jp", kPlayer, 222, "^"},
      {"us", kPlayer, 226, "[OEM-226]"},
      {"jp", kPlayer, 226, "_"},
      {"us", kPlayer, 219, "["},
      {"jp", kPlayer, 221, "]"},
      {"us", kPlayer, 188, ","},
      {"jp", kPlayer, 190, "."},
      {"jp", kPlayer, 191, "/"},
      // Codes without a name.
      {"us", kPlayer, 5, "[OEM-5]"},
      {"us", kRecorder, 42, "[OEM-42]"},
      {"jp", kPlayer, 255, "[OEM-255]"},
      {"jp", kPlayer, 256, "[OEM-256]"},
      {"us", kPlayer, 0, ""},
      {"us", kPlayer, 257, ""},
      {"us", kPlayer, -1, ""},
  };
  for (const SlotCase& t : cases) {
    EXPECT_EQ(Table(t.layout, t.nameCase).Name(t.code), t.name)
        << t.layout << (t.nameCase == kPlayer ? " player " : " recorder ") << t.code;
  }
}

TEST_F(KeyNames, DifferOnlyInLetterCaseBetweenThePrograms) {
  for (int code = 1; code <= KeyNameTable::kSize; ++code) {
    EXPECT_TRUE(text::EqualsIgnoringCase(usPlayer_.Name(code), usRecorder_.Name(code))) << code;
    EXPECT_TRUE(text::EqualsIgnoringCase(jpPlayer_.Name(code), jpRecorder_.Name(code))) << code;
  }
}

// What the recorder writes and what readkey returns, the player reads back as the same key; the
// right Windows key shares its name with the left one.
TEST_F(KeyNames, ReadBackAsTheirOwnCode) {
  for (const char* layout : {"us", "jp"}) {
    for (KeyNameCase nameCase : {kPlayer, kRecorder}) {
      const KeyNameTable& player = Table(layout, kPlayer);
      const KeyNameTable& written = Table(layout, nameCase);
      for (int code = 1; code <= 255; ++code) {
        const int expected = code == 92 ? 91 : code;
        EXPECT_EQ(KeyCodeFromName(player, written.Name(code)), expected)
            << layout << " " << written.Name(code);
      }
    }
  }
}

// A keyboard of digits and letters only: every punctuation character lands in slot 255.
class DigitsAndLettersLayout : public platform::KeyboardLayout {
 public:
  std::int16_t CharToKey(unsigned char c) override {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return c;
    if (c >= 'a' && c <= 'z') return static_cast<std::int16_t>(c - 'a' + 'A');
    return -1;
  }
  unsigned KeyToScan(int) override { return 0; }
};

TEST(KeyNamesOnALimitedKeyboard, PutUntypeableCharactersInSlot255) {
  DigitsAndLettersLayout layout;
  const KeyNameTable table = BuildKeyNameTable(layout, KeyNameCase::Recorder);
  EXPECT_EQ(table.Name(255), "_");  // the last punctuation character placed
  EXPECT_EQ(table.Name(186), "[OEM-186]");
  EXPECT_EQ(table.Name(65), "A");
  EXPECT_EQ(KeyCodeFromName(table, ":"), 255);
  EXPECT_EQ(KeyCodeFromName(table, "[Semicolon]"), 255);
}

// ---- reading names ----

struct NameCase {
  const char* layout;
  std::string name;
  int code;
};

TEST_F(KeyNames, ReadEveryFormOfKeyName) {
  const std::string hiragana = text::Sjis("あ");
  const std::string halfWidthKana = text::Sjis("ｱ");
  const std::string dashWithTrailBracket = "[\x81\x5D";  // the trail byte of ‐ is "]"
  const NameCase cases[] = {
      // Bracketed names, in any letter case.
      {"us", "[RET]", 13},
      {"us", "[ret]", 13},
      {"us", "[ENTER]", 13},
      {"us", "[enter]", 13},
      {"us", "[Enter]", 13},
      {"us", "[PageUp]", 33},
      {"us", "[PAGEUP]", 33},
      {"us", "[LClick]", 1},
      {"us", "[MCLICK]", 4},
      {"us", "[break]", 3},
      {"us", "[Windows]", 91},
      {"us", "[WINDOWS]", 91},
      {"us", "[appli]", 93},
      {"us", "[num*]", 106},
      {"us", "[NUM9]", 105},
      {"us", "[Separater]", 108},
      {"us", "[f1]", 112},
      {"us", "[F12]", 123},
      {"us", "[ScrollLock]", 145},
      {"jp", "[Henkan]", 28},
      {"jp", "[KANJI]", 25},
      // The semicolon's name follows the keyboard.
      {"us", "[SEMICOLON]", 186},
      {"us", "[Semicolon]", 186},
      {"jp", "[semicolon]", 187},
      // The "[OEM-" form: the text before the last character is the number.
      {"us", "[OEM-186]", 186},
      {"us", "[oem-65]", 65},
      {"us", "[OEM-255]", 255},
      {"us", "[OEM-x]", 0},
      {"us", "[OEM-]", 0},
      {"us", "[OEM-12]X", 0},
      {"us", "[OEM-0]", 0},
      {"us", "[OEM-$BA]", 186},
      // Numbers no key can have are sent as nothing.
      {"us", "[OEM-256]", 0},
      {"us", "[OEM-1000]", 0},
      {"us", "[OEM--1]", 0},
      {"us", "[OEM--5]", 0},
      {"us", "[OEM-99999999999]", 0},
      // Bracketed texts that name nothing.
      {"us", "[FOO]", -1},
      {"us", "[]", -1},
      {"us", "[RET]X", -1},
      {"us", "[ RET]", -1},
      {"us", "[OEM65]", -1},
      {"jp", "[" + hiragana + "]", -1},
      // Everything else is read by its first character.
      {"us", "a", 65},
      {"us", "A", 65},
      {"us", "ab", 65},
      {"us", "7", 55},
      {"us", " ", 32},
      {"us", "[", 219},
      {"us", "]", 221},
      {"jp", "[", 219},
      {"us", "[RET", 219},
      {"us", "[OEM-65)", 219},
      {"us", "RET]", 82},
      {"us", dashWithTrailBracket, 219},
      {"us", "@", 50},
      {"jp", "@", 192},
      {"us", ":", 186},
      {"jp", ":", 186},
      {"us", ";", 186},
      {"jp", ";", 187},
      {"us", "^", 54},
      {"jp", "^", 222},
      {"us", "\\", 220},
      {"jp", "\\", 226},
      {"jp", "|", 220},
      {"jp", "_", 226},
      // Characters no key types.
      {"us", hiragana, 255},
      {"jp", hiragana, 255},
      {"jp", halfWidthKana, 255},
      // The empty text names no key; a zero byte ends the text.
      {"us", "", 0},
      {"us", std::string("\0A", 2), 0},
      {"us", std::string("[RET]\0x", 7), 13},
  };
  for (const NameCase& t : cases) {
    EXPECT_EQ(KeyCodeFromName(Table(t.layout, kPlayer), t.name), t.code)
        << t.layout << " " << t.name;
  }
}

// The player reads names with its own table; the recorder's table reads them the same way.
TEST_F(KeyNames, AreReadAlikeWithEitherProgramsTable) {
  for (const char* name : {"[PageUp]", "[OEM-7]", ":", "[FOO]", "[Semicolon]"}) {
    EXPECT_EQ(KeyCodeFromName(usRecorder_, name), KeyCodeFromName(usPlayer_, name)) << name;
    EXPECT_EQ(KeyCodeFromName(jpRecorder_, name), KeyCodeFromName(jpPlayer_, name)) << name;
  }
}

}  // namespace
}  // namespace wrenly::keys
