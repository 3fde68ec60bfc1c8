// The player's options: each key's default, test and number forms, the options check and the
// about box, and the STEP display's geometry.
#include "player/shell/options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "platform/native_system.h"
#include "temp_folder.h"
#include "test_error_report.h"

namespace wrenly::shell {
namespace {

using wrenly::test::RecordingErrorReport;
using wrenly::test::TempFolder;

struct Box {
  std::string text;
  std::string caption;
  unsigned flags;
};

class RecordingDialogs : public platform::Dialogs {
 public:
  int AskMessageBox(std::string_view text, std::string_view caption, unsigned flags) override {
    boxes.push_back({std::string(text), std::string(caption), flags});
    return platform::id::kOk;
  }
  void Notify(std::string_view) override { ADD_FAILURE() << "reading the options gives no notice"; }
  platform::TextAnswer AskText(std::string_view, std::string_view, std::string_view) override {
    ADD_FAILURE() << "reading the options asks for no text";
    return {};
  }
  std::vector<Box> boxes;
};

class OptionsTest : public ::testing::Test {
 protected:
  // Both options files present; Wrenly.INI holds `lines` in its section "Options".
  PlayerOptions Read(const std::string& lines) {
    folder.Write("Scribbet.INI", "[Options]\r\nmenufile=Wrenly.MNU\r\n");
    folder.Write("Wrenly.INI", "[Options]\r\n" + lines);
    return ReadPlayerOptions(system, folder.Folder(), errors, dialogs);
  }

  TempFolder folder;
  const std::unique_ptr<platform::System> os = platform::MakeNativeSystem();
  platform::System& system = *os;
  RecordingErrorReport errors;
  RecordingDialogs dialogs;
};

TEST_F(OptionsTest, AnEmptySectionGivesEveryDefault) {
  const PlayerOptions o = Read("");
  EXPECT_FALSE(o.about);
  EXPECT_TRUE(o.nearMouseCursor);
  EXPECT_EQ(o.top, 10);
  EXPECT_EQ(o.left, 10);
  EXPECT_EQ(o.top_max, 0);
  EXPECT_EQ(o.top_min, 0);
  EXPECT_EQ(o.left_max, 0);
  EXPECT_EQ(o.left_min, 0);
  EXPECT_FALSE(o.sendinput);
  EXPECT_EQ(o.editor, "c:\\windows\\Notepad.exe");
  EXPECT_EQ(o.menuwait, 0);
  EXPECT_EQ(o.autodelay, 0);
  EXPECT_FALSE(o.autodelay_skip);
  EXPECT_FALSE(o.menuchange);
  EXPECT_EQ(o.step_fontsize, 10);
  EXPECT_EQ(o.menu_height, 16);
  EXPECT_EQ(o.menu_width, 60);
  EXPECT_EQ(o.TSR_hotkey, "");
  EXPECT_TRUE(o.TSR_release);
  EXPECT_FALSE(o.hidetaskbar);
  EXPECT_FALSE(o.autopaste);
  EXPECT_FALSE(o.func_error);
  EXPECT_FALSE(o.var_error);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_TRUE(errors.reports.empty());
}

struct IntegerCase {
  const char* line;
  std::int32_t PlayerOptions::*field;
  std::int32_t expected;
};

TEST_F(OptionsTest, IntegersAreDecimalOrHexadecimalElseTheirDefault) {
  const IntegerCase cases[] = {
      {"top_max=0x40", &PlayerOptions::top_max, 64},
      {"top_max=0X40", &PlayerOptions::top_max, 64},
      {"top_max=$40", &PlayerOptions::top_max, 64},
      {"top_max=abc", &PlayerOptions::top_max, 0},
      {"top_max=-5", &PlayerOptions::top_max, -5},
      {"top=  7  ", &PlayerOptions::top, 7},
      {"top=", &PlayerOptions::top, 10},
      {"top=0x", &PlayerOptions::top, 10},
      {"top=12px", &PlayerOptions::top, 10},
      {"left=0xFFFFFFFF", &PlayerOptions::left, -1},
      {"left=$80000000", &PlayerOptions::left, -2147483647 - 1},
      {"left=2147483648", &PlayerOptions::left, 10},
      {"left=0x100000000", &PlayerOptions::left, 10},
      {"left=-0x10", &PlayerOptions::left, 10},
      {"TOP_MIN=3", &PlayerOptions::top_min, 3},
      {"left_max=-20", &PlayerOptions::left_max, -20},
      {"left_min=4", &PlayerOptions::left_min, 4},
      {"menuwait=250", &PlayerOptions::menuwait, 250},
      {"autodelay=100", &PlayerOptions::autodelay, 100},
      {"step_fontsize=12", &PlayerOptions::step_fontsize, 12},
      {"menu_height=20", &PlayerOptions::menu_height, 20},
      {"menu_width=$64", &PlayerOptions::menu_width, 100},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(Read(std::string(c.line) + "\r\n").*c.field, c.expected) << c.line;
  }
}

struct SwitchCase {
  const char* line;
  bool PlayerOptions::*field;
  bool expected;
};

TEST_F(OptionsTest, SwitchesTestForOneOrForNonZero) {
  const SwitchCase cases[] = {
      {"nearMouseCursor=2", &PlayerOptions::nearMouseCursor, false},
      {"nearMouseCursor=0", &PlayerOptions::nearMouseCursor, false},
      {"nearMouseCursor=x", &PlayerOptions::nearMouseCursor, true},
      {"sendinput=1", &PlayerOptions::sendinput, true},
      {"sendinput=2", &PlayerOptions::sendinput, false},
      {"autodelay_skip=5", &PlayerOptions::autodelay_skip, true},
      {"autodelay_skip=-1", &PlayerOptions::autodelay_skip, true},
      {"autodelay_skip=0", &PlayerOptions::autodelay_skip, false},
      {"menuchange=1", &PlayerOptions::menuchange, true},
      {"menuchange=3", &PlayerOptions::menuchange, false},
      {"TSR_release=0", &PlayerOptions::TSR_release, false},
      {"TSR_release=2", &PlayerOptions::TSR_release, false},
      {"hidetaskbar=1", &PlayerOptions::hidetaskbar, true},
      {"autopaste=0x10", &PlayerOptions::autopaste, true},
      {"func_error=1", &PlayerOptions::func_error, true},
      {"func_error=5", &PlayerOptions::func_error, false},
      {"var_error=$1", &PlayerOptions::var_error, true},
      {"var_error=on", &PlayerOptions::var_error, false},
  };
  for (const SwitchCase& c : cases) {
    EXPECT_EQ(Read(std::string(c.line) + "\r\n").*c.field, c.expected) << c.line;
  }
}

TEST_F(OptionsTest, TextsAreReadAsWritten) {
  EXPECT_EQ(Read("editor=\r\n").editor, "c:\\windows\\Notepad.exe");
  EXPECT_EQ(Read("editor=  \"\"  \r\n").editor, "c:\\windows\\Notepad.exe");
  EXPECT_EQ(Read("editor=/usr/bin/vi\r\n").editor, "/usr/bin/vi");
  EXPECT_EQ(Read("TSR_hotkey=F12 SHIFT CTRL\r\n").TSR_hotkey, "F12 SHIFT CTRL");
  const std::string sjis = text::Sjis("表");
  EXPECT_EQ(Read("editor=c:\\" + sjis + "\\e.exe\r\n").editor, "c:\\" + sjis + "\\e.exe");
}

TEST_F(OptionsTest, AMissingOptionsFileIsFatal) {
  const std::vector<const char*> presentSets[] = {{"Wrenly.INI"}, {"Scribbet.INI"}, {}};
  for (const auto& present : presentSets) {
    TempFolder fresh;
    for (const char* name : present) fresh.Write(name, "[Options]\r\n");
    RecordingErrorReport report;
    EXPECT_THROW(ReadPlayerOptions(system, fresh.Folder(), report, dialogs), ProgramEnd);
    ASSERT_EQ(report.reports.size(), 1u);
    EXPECT_EQ(report.reports[0].first,
              fresh.Folder() + text::Sjis("Wrenly.INI 又は Scribbet.INI が存在しません"));
    EXPECT_TRUE(report.reports[0].second);
  }
}

TEST_F(OptionsTest, TheAboutBoxShowsOnlyForOne) {
  Read("about=2\r\n");
  EXPECT_TRUE(dialogs.boxes.empty());
  const PlayerOptions o = Read("about=1\r\n");
  EXPECT_TRUE(o.about);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].caption, "Wrenly V0.74a");
  EXPECT_EQ(dialogs.boxes[0].text.rfind("Wrenly V0.74a\r\r", 0), 0u);
  EXPECT_GT(dialogs.boxes[0].text.size(), std::string("Wrenly V0.74a\r\r").size());
  EXPECT_EQ(dialogs.boxes[0].flags, platform::mb::kSetForeground);
}

TEST_F(OptionsTest, TheStepKeysWaitForTheirOwnRead) {
  EXPECT_EQ(Read("step_width=500\r\n").step_width, 200);
}

struct GeometryCase {
  const char* lines;
  std::int32_t width, height, top, left;
};

TEST_F(OptionsTest, NegativeStepOffsetsCountFromTheFarEdge) {
  const GeometryCase cases[] = {
      {"", 200, 200, 0, 0},
      {"step_top=-10\r\nstep_height=200\r\n", 200, 200, 558, 0},
      {"step_top=-10\r\n", 200, 200, 558, 0},
      {"step_left=-10\r\nstep_width=300\r\n", 300, 200, 0, 714},
      {"step_top=40\r\nstep_left=$20\r\n", 200, 200, 40, 32},
      {"step_top=-1\r\nstep_height=$80000000\r\n", 200, -2147483647 - 1, -2147482881, 0},
  };
  for (const GeometryCase& c : cases) {
    PlayerOptions options = Read(c.lines);
    ReadStepGeometry(system, folder.Folder(), 1024, 768, options);
    EXPECT_EQ(options.step_width, c.width) << c.lines;
    EXPECT_EQ(options.step_height, c.height) << c.lines;
    EXPECT_EQ(options.step_top, c.top) << c.lines;
    EXPECT_EQ(options.step_left, c.left) << c.lines;
  }
}

TEST(ShippedOptionsTest, TheDefaultFilesBesideTheProgramGiveEveryDefault) {
  const std::unique_ptr<platform::System> os = platform::MakeNativeSystem();
  platform::System& system = *os;
  RecordingErrorReport errors;
  RecordingDialogs dialogs;
  const std::string folder = system.ProgramFolder();
  PlayerOptions options = ReadPlayerOptions(system, folder, errors, dialogs);
  ReadStepGeometry(system, folder, 1024, 768, options);
  EXPECT_TRUE(options == PlayerOptions{});
  EXPECT_TRUE(errors.reports.empty());
}

TEST(ShippedOptionsTest, TheDefaultWrenlyIniNamesEveryKey) {
  const std::unique_ptr<platform::System> system = platform::MakeNativeSystem();
  const std::string path = system->ProgramFolder() + "Wrenly.INI";
  const char* keys[] = {"about",          "nearMouseCursor", "top",           "left",
                        "top_max",        "top_min",         "left_max",      "left_min",
                        "sendinput",      "editor",          "menuwait",      "autodelay",
                        "autodelay_skip", "menuchange",      "step_fontsize", "menu_height",
                        "menu_width",     "TSR_hotkey",      "TSR_release",   "hidetaskbar",
                        "autopaste",      "func_error",      "var_error",     "step_width",
                        "step_height",    "step_top",        "step_left"};
  for (const char* key : keys) {
    EXPECT_TRUE(system->profiles().Read(path, "Options", key).has_value()) << key;
  }
}

}  // namespace
}  // namespace wrenly::shell
