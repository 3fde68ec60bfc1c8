// Hotkey files read into the hotkey table and its macro text, and the call-up hotkey.
#include "player/shell/hotkey_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "player/core/joystick.h"

namespace wrenly::shell {
namespace {

using text::Sjis;

struct EntryCase {
  const char* line;
  const char* keyName;
  bool shift, ctrl, alt;
};

TEST(HotkeyFile, KeyNameAndModifiersComeFromTheUpperCasedDescription) {
  const EntryCase cases[] = {
      {"hotkey=[f5] ctrl alt", "[F5]", false, true, true},
      {"HotKey=a Shift", "A", true, false, false},
      {"hotkey=[F3] SALT", "[F3]", false, false, true},  // ALT inside another word counts
      {"hotkey=[F4]", "[F4]", false, false, false},
      {"hotkey=", "", false, false, false},
  };
  for (const EntryCase& c : cases) {
    core::ResidentState state;
    ReadHotkeyLines({c.line}, state);
    const core::HotkeyEntry& entry = state.table[1];
    EXPECT_EQ(state.count, 1) << c.line;
    EXPECT_EQ(entry.keyName, c.keyName) << c.line;
    EXPECT_EQ(entry.description, std::string(c.line).substr(7)) << c.line;
    EXPECT_EQ(entry.shift, c.shift) << c.line;
    EXPECT_EQ(entry.ctrl, c.ctrl) << c.line;
    EXPECT_EQ(entry.alt, c.alt) << c.line;
  }
}

TEST(HotkeyFile, AMegabyteOfDescriptionKeepsItsKeyAndModifiers) {
  const std::string line = "hotkey=[F6] " + std::string(1 << 20, 'x') + " ctrl";
  core::ResidentState state;
  ReadHotkeyLines({line}, state);
  ASSERT_EQ(state.count, 1);
  EXPECT_EQ(state.table[1].keyName, "[F6]");
  EXPECT_TRUE(state.table[1].ctrl);
  EXPECT_EQ(state.table[1].description.size(), line.size() - 7);
}

TEST(HotkeyFile, EntriesAreRangesOfTheMacroText) {
  core::ResidentState state;
  ReadHotkeyLines({"; note", "", "hotkey=[F1]", "KEY a", "hotkey=[F2]", "hotkey=[JOYBUTTON] pad",
                   "KEY b", "KEY c"},
                  state);
  ASSERT_EQ(state.count, 3);
  EXPECT_EQ(state.macroText, (std::vector<std::string>{"; note", "", "KEY a", "KEY b", "KEY c"}));
  EXPECT_EQ(state.FirstLine(1), 2);  // the lines before the first entry belong to none
  EXPECT_EQ(state.LastLine(1), 2);
  EXPECT_LT(state.LastLine(2), state.FirstLine(2));  // two entries in a row: the first is empty
  EXPECT_EQ(state.FirstLine(3), 3);
  EXPECT_EQ(state.LastLine(3), 4);
  EXPECT_EQ(state.joystickEntry, 3);
}

TEST(HotkeyFile, The65thEntryEndsTheReadingButThe64thKeepsItsLines) {
  std::vector<std::string> lines;
  for (int i = 0; i < 10000; ++i) {
    lines.push_back("hotkey=[F1] " + std::to_string(i));
    lines.push_back("KEY " + std::to_string(i));
  }
  core::ResidentState state;
  ReadHotkeyLines(lines, state);
  EXPECT_EQ(state.count, 64);
  EXPECT_EQ(state.macroText.size(), 64U);
  EXPECT_EQ(state.FirstLine(64), 63);
  EXPECT_EQ(state.macroText.back(), "KEY 63");
}

TEST(HotkeyFile, CallUpKeepsItsCaseAndCountsCapitalModifiersOnly) {
  const core::HotkeyEntry lower = CallUpEntry("[f12] ctrl");
  EXPECT_EQ(lower.keyName, "[f12]");
  EXPECT_FALSE(lower.ctrl);
  EXPECT_EQ(lower.description, Sjis("[f12] ctrl : Wrenly メニュー呼び出し"));
  const core::HotkeyEntry upper = CallUpEntry("[F12] CTRL SHIFT");
  EXPECT_TRUE(upper.ctrl && upper.shift && !upper.alt);
  EXPECT_TRUE(CallUpEntry("").description.empty());
}

TEST(JoystickVariables, ButtonDigitsAndDirection) {
  EXPECT_EQ(core::ButtonDigits(5, 8), "10100000");
  EXPECT_EQ(core::ButtonDigits(5, 12), "101000000000");
  EXPECT_EQ(core::ButtonDigits(512, 8), "00000000");
  EXPECT_EQ(core::ButtonDigits(512, 12), "000000000100");
  EXPECT_EQ(core::StickDirection({16383, 49151, 0, 0}), "--");
  EXPECT_EQ(core::StickDirection({16382, 49152, 0, 0}), "LD");
  EXPECT_EQ(core::StickDirection({65535, 0, 0, 0}), "RU");
}

}  // namespace
}  // namespace wrenly::shell
