// The headless desktop: its trace lines, dialog answers, scripted keys, virtual clock and script.
#include "platform/headless/headless_desktop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "platform/dialog_rules/answers.h"
#include "platform/dialogs.h"
#include "platform/headless/desktop_script.h"
#include "platform/headless/headless_dialogs.h"
#include "platform/headless/terminal_dialog.h"
#include "platform/headless/trace.h"
#include "temp_folder.h"
#include "test_desktop.h"

namespace wrenly::headless {
namespace {

using platform::InputStyle;
using platform::KeyEvent;
using platform::MouseEvent;
namespace id = platform::id;
namespace mb = platform::mb;
using text::Sjis;

constexpr unsigned kSetForeground = mb::kSetForeground;

// A desktop whose trace lines are collected in memory and whose dialogs never wait for a person.
class HeadlessDesktopTest : public ::testing::Test {
 protected:
  platform::Desktop& Start(std::string_view script = "",
                           TraceEncoding encoding = TraceEncoding::Utf8) {
    desktop = test::MakeTestDesktop(lines, script, encoding);
    return *desktop;
  }

  std::vector<std::string> lines;
  std::unique_ptr<HeadlessDesktop> desktop;
};

// ---- the trace ----

struct EffectCase {
  const char* name;
  std::function<void(platform::Desktop&)> effect;
  std::vector<std::string> utf8;  // the trace lines; in cp932 the same texts as Shift-JIS bytes
};

const std::vector<EffectCase>& EffectCases() {
  static const std::vector<EffectCase> cases = {
      {"key down",
       [](auto& d) {
         d.input().SendKey({0x41, true, false, 0x1e});
       },
       {"key down 0x41 scan 0x1e"}},
      {"extended key up with sendinput",
       [](auto& d) {
         d.input().SendKey({0x2e, false, true, 0x53, InputStyle::SendInput});
       },
       {"key up 0x2e scan 0x53 ext sendinput"}},
      {"left click",
       [](auto& d) {
         d.input().SendMouse({platform::mouse::kLeftDown});
         d.input().SendMouse({platform::mouse::kLeftUp});
       },
       {"mouse 0x0002 dx 0 dy 0 data 0", "mouse 0x0004 dx 0 dy 0 data 0"}},
      {"wheel towards the user",
       [](auto& d) {
         d.input().SendMouse({platform::mouse::kWheel, 0, 0, -360, InputStyle::SendInput});
       },
       {"mouse 0x0800 dx 0 dy 0 data -360 sendinput"}},
      {"pointer",
       [](auto& d) {
         d.input().SetPointer({100, 200});
       },
       {"pointer 100 200"}},
      {"pointer outside the screen lands on its edge",
       [](auto& d) {
         d.input().SetPointer({5000, -7});
       },
       {"pointer 1023 0 (asked 5000 -7)"}},
      {"block changes only",
       [](auto& d) {
         d.input().BlockInput(false);
         d.input().BlockInput(true);
         d.input().BlockInput(true);
         d.input().BlockInput(false);
       },
       {"block on", "block off"}},
      {"sleep", [](auto& d) { d.clock().Sleep(200); }, {"sleep 200"}},
      {"box with a Japanese text and a carriage return",
       [](auto& d) {
         d.dialogs().AskMessageBox(Sjis("Err：不正なコマンドです : FOO\r次の行"), "Wrenly V0.74a",
                                   kSetForeground);
       },
       {"box \"Wrenly V0.74a\" 0x10000 \"Err：不正なコマンドです : FOO\\r次の行\" -> ok"}},
  };
  return cases;
}

TEST_F(HeadlessDesktopTest, TracesEachEffectAsOneLineInEitherEncoding) {
  for (const auto encoding : {TraceEncoding::Utf8, TraceEncoding::Cp932}) {
    for (const auto& c : EffectCases()) {
      SCOPED_TRACE(std::string(c.name) + (encoding == TraceEncoding::Cp932 ? " (cp932)" : ""));
      lines.clear();
      c.effect(Start("", encoding));
      std::vector<std::string> expected = c.utf8;
      if (encoding == TraceEncoding::Cp932) {
        for (auto& line : expected) line = Sjis(line);
      }
      EXPECT_EQ(lines, expected);
    }
  }
}

struct QuoteCase {
  const char* name;
  std::string cp932;
  std::string utf8Shown;
  std::string cp932Shown;
};

TEST(TraceText, EscapesWhatWouldBreakTheLineAndKeepsCharactersWhole) {
  const QuoteCase cases[] = {
      {"line ends and tab", "a\r\nb\tc", R"("a\r\nb\x09c")", R"("a\r\nb\x09c")"},
      {"quote and backslash", "say \"\\\"", R"("say \"\\\"")", R"("say \"\\\"")"},
      {"trail bytes 0x5C are no backslash", Sjis("ソ表"), "\"ソ表\"", "\"\x83\\\x95\\\""},
      {"half-width katakana", "\xB1", "\"ｱ\"", "\"\xB1\""},
      {"lead byte before a line end", "\x81\r", R"("\x81\x0D")", R"("\x81\x0D")"},
      {"lone lead byte at the end", "a\x81", R"("a\x81")", R"("a\x81")"},
      {"bytes that are no character", std::string("\x80\x7F\0z", 4), R"("\x80\x7F\x00z")",
       std::string("\"\x80\\x7F\\x00z\"")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuoteTraceText(c.cp932, TraceEncoding::Utf8), c.utf8Shown);
    EXPECT_EQ(QuoteTraceText(c.cp932, TraceEncoding::Cp932), c.cp932Shown);
  }
}

// Lines are kept until the player could stop to wait: before the next macro line, at a sleep or a
// box, and at the end; each step's lines are in the file once the step is done.
TEST(TraceFile, HoldsEveryLineByTheNextTurnWaitBoxOrEnd) {
  const test::TempFolder folder;  // goes last, once the trace and the reader have closed the file
  const std::string path = folder.Path("trace.txt");
  HeadlessConfig config;
  config.trace.file = path;
  config.trace.encoding = TraceEncoding::Cp932;
  config.answers = {id::kOk};
  std::string error;
  auto desktop = HeadlessDesktop::Create(std::move(config), test::TestSystem(), error);
  ASSERT_NE(desktop, nullptr) << error;
  const auto inFile = [&path] {
    std::ifstream file(path, std::ios::binary);  // read while the desktop still lives
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
  };
  const struct {
    const char* step;
    std::function<void()> act;
    std::string written;  // what the file holds after the step
  } steps[] = {
      {"a line alone is kept", [&] { desktop->input().BlockInput(true); }, ""},
      {"the next turn", [&] { desktop->session().ProcessMessages(); }, "block on\n"},
      {"a sleep", [&] { desktop->clock().Sleep(5); }, "block on\nsleep 5\n"},
      {"a box, with what came before it",
       [&] {
         desktop->input().BlockInput(false);
         desktop->dialogs().AskMessageBox("t", "c", mb::kOk);
       },
       "block on\nsleep 5\nblock off\n"},
      {"the end", [&] { desktop.reset(); },
       "block on\nsleep 5\nblock off\nbox \"c\" 0x0 \"t\" -> ok\n"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    EXPECT_EQ(inFile(), s.written);
  }
}

// A KEY line of many keys traces more than one block: every line arrives whole and in order.
TEST(TraceFile, KeepsLinesWholeAcrossBlocks) {
  const test::TempFolder folder;
  const std::string path = folder.Path("trace.txt");
  HeadlessConfig config;
  config.trace.file = path;
  std::string error;
  auto desktop = HeadlessDesktop::Create(std::move(config), test::TestSystem(), error);
  ASSERT_NE(desktop, nullptr) << error;
  constexpr int kKeys = 20000;  // about 20 bytes a line: several blocks
  for (int i = 0; i < kKeys; ++i) desktop->input().SendKey({0x41 + i % 26, true, false, 0, {}});
  desktop.reset();
  std::ifstream file(path, std::ios::binary);
  std::string line;
  int count = 0;
  for (; std::getline(file, line); ++count) {
    ASSERT_LT(count, kKeys);
    char expected[32];
    std::snprintf(expected, sizeof expected, "key down 0x%x scan 0x00", 0x41 + count % 26);
    ASSERT_EQ(line, expected) << "line " << count + 1;
  }
  EXPECT_EQ(count, kKeys);
}

TEST(TraceFile, ThatCannotBeCreatedIsReportedByName) {
  HeadlessConfig config;
  config.trace.file = "/nonexistent-folder/trace.txt";
  std::string error;
  EXPECT_EQ(HeadlessDesktop::Create(std::move(config), test::TestSystem(), error), nullptr);
  EXPECT_NE(error.find("/nonexistent-folder/trace.txt"), std::string::npos) << error;
}

TEST(TraceEncodingName, IsUtf8OrCp932InAnyCase) {
  EXPECT_EQ(ParseTraceEncoding("UTF8"), TraceEncoding::Utf8);
  EXPECT_EQ(ParseTraceEncoding("cp932"), TraceEncoding::Cp932);
  EXPECT_EQ(ParseTraceEncoding("sjis"), std::nullopt);
}

// ---- dialogs ----

TEST_F(HeadlessDesktopTest, AnswersFromTheScriptThenWithTheFirstButton) {
  auto& dialogs = Start("answer no cancel\nanswer retry").dialogs();
  const struct {
    unsigned flags;
    int answer;
  } boxes[] = {
      {mb::kYesNo, id::kNo},
      {mb::kYesNoCancel, id::kCancel},
      {mb::kRetryCancel, id::kRetry},
      {mb::kYesNo, id::kYes},
      {mb::kOk, id::kOk},
      {mb::kOkCancel, id::kOk},
      {mb::kAbortRetryIgnore, id::kAbort},
      {mb::kRetryCancel, id::kRetry},
      {mb::kYesNoCancel | mb::kIconQuestion, id::kYes},
  };
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.flags);
    EXPECT_EQ(dialogs.AskMessageBox("t", "c", box.flags), box.answer);
  }
  EXPECT_EQ(lines[0], R"(box "c" 0x4 "t" -> no)");
  EXPECT_EQ(lines[8], R"(box "c" 0x23 "t" -> yes)");
}

// What headless dialogs are made of, apart from a desktop: their trace lines and notices are kept.
struct DialogsBed {
  explicit DialogsBed(std::vector<int> answers)
      : dialogs(*trace, session, std::move(answers), {}, nullptr,
                [this](std::string_view notice) { notices += notice; }) {}

  std::vector<std::string> lines;
  std::string error;
  std::unique_ptr<Trace> trace = Trace::Open(
      {TraceEncoding::Utf8, "", [this](std::string_view line) { lines.emplace_back(line); }},
      test::TestSystem().files(), error);
  const platform::StopRequest noStop;
  HeadlessInput input{*trace, MakeKeyboardLayout("us"), {}, {}};
  KeySchedule keys{input, {}};
  VirtualClock clock{*trace, keys, {}, std::nullopt};
  HeadlessResident resident{*trace, clock, {}, std::nullopt};
  HeadlessSession session{*trace, keys, clock, resident, noStop, std::nullopt};
  std::string notices;
  HeadlessDialogs dialogs;
};

TEST(HeadlessDialogsAnswers, ThatDoNotFitTheBoxGiveTheFirstButtonAndANotice) {
  DialogsBed bed({id::kNo, id::kYes});
  HeadlessDialogs& dialogs = bed.dialogs;
  const std::vector<std::string>& lines = bed.lines;
  const std::string& notices = bed.notices;
  EXPECT_EQ(dialogs.AskMessageBox(Sjis("マクロを中断します"), "c", mb::kOk), id::kOk);
  EXPECT_EQ(dialogs.AskMessageBox("q", "c", mb::kYesNo), id::kYes);  // the next answer is not lost
  EXPECT_EQ(lines[0], R"(box "c" 0x0 "マクロを中断します" -> ok)");
  EXPECT_EQ(notices,
            "headless desktop: the scripted answer \"no\" is not a button of the box "
            "\"マクロを中断します\" (ok); answered \"ok\"\n");
}

// A notice is a trace line, and the player's notice on the terminal: in UTF-8, and with control
// bytes that could steer the terminal escaped.
TEST(HeadlessDialogsNotices, AreTracedAndShownAsTheTerminalShowsThem) {
  DialogsBed bed({});
  bed.dialogs.Notify(Sjis("no key types あ\x1b[2J"));
  EXPECT_EQ(bed.lines, (std::vector<std::string>{R"(notice "no key types あ\x1B[2J")"}));
  EXPECT_EQ(bed.notices, "wrenly: no key types あ\\x1B[2J\n");
}

TEST(AnswerList, ReadsNamesInAnyCaseAndRejectsTheWholeListOnABadName) {
  std::vector<int> answers;
  EXPECT_EQ(dialog_rules::ParseAnswerList("Yes,no,OK", answers), "");
  EXPECT_EQ(answers, (std::vector<int>{id::kYes, id::kNo, id::kOk}));
  EXPECT_NE(dialog_rules::ParseAnswerList("yes,maybe", answers).find("\"maybe\""),
            std::string::npos);
  EXPECT_NE(dialog_rules::ParseAnswerList("yes,", answers), "");
  EXPECT_EQ(answers.size(), 3u);
  EXPECT_EQ(dialog_rules::ParseAnswerList("", answers), "");
}

struct TerminalCase {
  const char* name;
  unsigned flags;
  std::string typed;
  int answer;
};

TEST(TerminalDialog, ReadsAButtonByNameOrFirstLetterElseTheFirstButton) {
  const TerminalCase cases[] = {
      {"first letter", mb::kYesNo, "n\n", id::kNo},
      {"whole name in any case", mb::kAbortRetryIgnore, "  IGNORE \n", id::kIgnore},
      {"asks again after a word that is no button", mb::kRetryCancel, "yes\nc\n", id::kCancel},
      {"Enter", mb::kYesNoCancel, "\n", id::kYes},
      {"end of input", mb::kOkCancel, "", id::kOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.typed);
    std::ostringstream out;
    EXPECT_EQ(AskOnTerminal(in, out, "t", "c", c.flags), c.answer);
  }
}

TEST(TerminalDialog, ShowsCaptionTextAndButtonsAsUtf8Lines) {
  std::istringstream in("\n");
  std::ostringstream out;
  AskOnTerminal(in, out, Sjis("マクロを継続しますか？\r\n二行目\r三行目\x1B"), "Wrenly V0.74a",
                mb::kYesNo);
  EXPECT_EQ(out.str(),
            "\n[Wrenly V0.74a]\nマクロを継続しますか？\n二行目\n三行目\\x1B\n"
            "[Yes] [No] (Enter: Yes)? ");
}

// ---- keys, buttons and the pointer ----

TEST_F(HeadlessDesktopTest, KeyStateFollowsWhatWasSent) {
  auto& input = Start().input();
  input.SendKey({0x10, true});
  input.SendKey({0x41, true});
  EXPECT_TRUE(input.KeyDown(0x10));
  EXPECT_TRUE(input.KeyDown(0x41));
  input.SendKey({0x41, false});
  EXPECT_FALSE(input.KeyDown(0x41));
  EXPECT_TRUE(input.KeyDown(0x10));
  EXPECT_FALSE(input.KeyDown(-1));
  EXPECT_FALSE(input.KeyDown(256));
  input.SendKey({300, true});  // traced, but no key has that code
  EXPECT_EQ(lines.back(), "key down 0x12c scan 0x00");
}

TEST_F(HeadlessDesktopTest, MouseButtonsAreKeysOneTwoAndFour) {
  auto& input = Start().input();
  const struct {
    unsigned down, up;
    int vk;
  } buttons[] = {{platform::mouse::kLeftDown, platform::mouse::kLeftUp, 1},
                 {platform::mouse::kRightDown, platform::mouse::kRightUp, 2},
                 {platform::mouse::kMiddleDown, platform::mouse::kMiddleUp, 4}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.vk);
    input.SendMouse({b.down});
    EXPECT_TRUE(input.KeyDown(b.vk));
    input.SendMouse({b.up});
    EXPECT_FALSE(input.KeyDown(b.vk));
  }
}

TEST_F(HeadlessDesktopTest, LockKeysToggleWithEveryPress) {
  auto& input = Start().input();
  for (const int vk : {0x14, 0x90, 0x91}) {
    SCOPED_TRACE(vk);
    EXPECT_FALSE(input.KeyToggled(vk));
    input.SendKey({vk, true});
    input.SendKey({vk, false});
    EXPECT_TRUE(input.KeyToggled(vk));
    input.SendKey({vk, true});
    EXPECT_FALSE(input.KeyToggled(vk));
  }
  input.SendKey({0x41, true});
  EXPECT_FALSE(input.KeyToggled(0x41));
}

TEST_F(HeadlessDesktopTest, PointerStartsWhereTheScriptSaysAndMovesWithMouseMoves) {
  auto& input = Start("screen 800 600\npointer 900 10").input();
  EXPECT_EQ(input.GetPointer().x, 799);
  EXPECT_EQ(input.GetPointer().y, 10);
  input.SendMouse({platform::mouse::kMove, -100, 20});
  EXPECT_EQ(input.GetPointer().x, 699);
  EXPECT_EQ(input.GetPointer().y, 30);
  input.SendMouse({platform::mouse::kMove | platform::mouse::kAbsolute, 32768, 65535});
  EXPECT_EQ(input.GetPointer().x, 400);
  EXPECT_EQ(input.GetPointer().y, 599);
}

TEST_F(HeadlessDesktopTest, KeyboardIsTheLayoutTheScriptNames) {
  auto& us = Start().input();
  EXPECT_EQ(us.CharToKey('@'), 0x0132);  // Shift+2
  EXPECT_EQ(us.KeyToScan(0x41), 0x1Eu);
  auto& jp = Start("layout JP").input();
  EXPECT_EQ(jp.CharToKey('@'), 0x00C0);  // its own key, no Shift
}

// ---- scripted keys ----

TEST_F(HeadlessDesktopTest, ScriptedKeysGoDownAndUpAtTheirTurn) {
  auto& d = Start("key 27 down at turn 3\nkey 0x1b up at turn 5\nkey 0x41 down at turn 5");
  std::vector<bool> escapeDown;
  for (int turn = 1; turn <= 6; ++turn) {
    d.session().ProcessMessages();
    escapeDown.push_back(d.input().KeyDown(27));
  }
  EXPECT_EQ(escapeDown, (std::vector<bool>{false, false, true, true, false, false}));
  EXPECT_TRUE(d.input().KeyDown(0x41));
  EXPECT_TRUE(lines.empty());  // the user's keys are not the player's effects
}

TEST_F(HeadlessDesktopTest, ScriptedKeysAtATimeComeDuringTheSleepThatPassesIt) {
  auto& d = Start(
      "key 27 down at ms 500\nkey 1 down at ms 0\nkey 2 up at ms 900\n"
      "key 2 down at ms 800");
  EXPECT_TRUE(d.input().KeyDown(1));  // down from the start
  d.clock().Sleep(250);
  EXPECT_FALSE(d.input().KeyDown(27));
  d.clock().Sleep(250);
  EXPECT_TRUE(d.input().KeyDown(27));
  d.clock().Sleep(1000);  // both moments pass in one sleep and apply in time order
  EXPECT_FALSE(d.input().KeyDown(2));
  EXPECT_EQ(lines, (std::vector<std::string>{"sleep 250", "sleep 250", "sleep 1000"}));
}

// ---- scripted stop requests ----

TEST_F(HeadlessDesktopTest, ScriptedStopComesAtItsTurnAsTheExitCodeOfItsSignal) {
  auto& session = Start("signal 15 at turn 3").session();
  std::vector<int> codes;
  for (int turn = 1; turn <= 4; ++turn) {
    session.ProcessMessages();
    codes.push_back(session.StopRequested());
  }
  EXPECT_EQ(codes, (std::vector<int>{0, 0, 143, 143}));
}

TEST_F(HeadlessDesktopTest, ScriptedStopAtATimeComesWithTheSleepThatPassesIt) {
  auto& d = Start("signal 2 at ms 300\nsignal 1 at ms 500");  // the later line wins
  d.clock().Sleep(400);
  EXPECT_EQ(d.session().StopRequested(), 0);
  d.clock().Sleep(100);
  EXPECT_EQ(d.session().StopRequested(), 129);
}

// ---- the virtual clock ----

TEST_F(HeadlessDesktopTest, TimePassesOnlyBySleeping) {
  auto& clock = Start("clock 2026-12-31 23:59:59.900").clock();
  EXPECT_EQ(clock.Milliseconds(), 0u);
  const auto start = clock.Now();
  EXPECT_EQ(start.dayOfWeek, 4);  // a Thursday
  for (int i = 0; i < 1000; ++i) desktop->session().ProcessMessages();
  EXPECT_EQ(clock.Milliseconds(), 0u);
  clock.Sleep(200);
  EXPECT_EQ(clock.Milliseconds(), 200u);
  const auto now = clock.Now();
  EXPECT_EQ(std::vector<int>({now.year, now.month, now.day, now.dayOfWeek, now.hour, now.minute,
                              now.second, now.millisecond}),
            std::vector<int>({2027, 1, 1, 5, 0, 0, 0, 100}));
}

// The start is compared with the local time the C library gives, to the second.
TEST_F(HeadlessDesktopTest, ClockStartsAtTheRealTimeUnlessTheScriptFixesIt) {
  const std::time_t before = std::time(nullptr);
  const auto now = Start().clock().Now();
  const std::time_t after = std::time(nullptr);
  std::tm fields{};
  fields.tm_year = now.year - 1900;
  fields.tm_mon = now.month - 1;
  fields.tm_mday = now.day;
  fields.tm_hour = now.hour;
  fields.tm_min = now.minute;
  fields.tm_sec = now.second;
  fields.tm_isdst = -1;
  const std::time_t started = std::mktime(&fields);
  EXPECT_GE(started, before - 1) << now.year << "-" << now.month << "-" << now.day;
  EXPECT_LE(started, after + 1) << now.year << "-" << now.month << "-" << now.day;
  EXPECT_EQ(fields.tm_wday, now.dayOfWeek);
}

TEST(VirtualTime, CrossesLeapDaysAndWrapsTheMillisecondCount) {
  platform::LocalDateTime t{2028, 2, 28, 0, 23, 0, 0, 0};
  const auto next = AddMilliseconds(t, 3'600'000);
  EXPECT_EQ(std::vector<int>({next.month, next.day, next.dayOfWeek, next.hour}),
            std::vector<int>({2, 29, 2, 0}));
  HeadlessConfig config;
  config.trace.sink = [](std::string_view) {};
  std::string error;
  auto desktop = HeadlessDesktop::Create(std::move(config), test::TestSystem(), error);
  desktop->clock().Sleep(0xFFFFFFFFu);
  desktop->clock().Sleep(11);
  EXPECT_EQ(desktop->clock().Milliseconds(), 10u);
}

// ---- the desktop script ----

TEST(DesktopScript, SetsEveryPartOfTheConfiguration) {
  HeadlessConfig config;
  config.answers = {id::kOk};
  const std::string script =
      "# a test desktop\r\n"
      "LAYOUT jp\r\n"
      "  screen 640 480   # small\r\n"
      "pointer 10 -20\n"
      "\n"
      "clock 2026-12-15 10:00:00\n"
      "random-seed 4294967295\n"
      "key 0x1B Down At Turn 3\n"
      "key 65 up at ms 1500\n"
      "answer yes NO\n";
  ASSERT_EQ(ParseDesktopScript(script, config), "");
  EXPECT_EQ(config.layout, "jp");
  EXPECT_EQ(config.screen.width, 640);
  EXPECT_EQ(config.screen.height, 480);
  EXPECT_EQ(config.pointer.y, -20);
  ASSERT_TRUE(config.clockStart);
  EXPECT_EQ(config.clockStart->hour, 10);
  EXPECT_EQ(config.clockStart->dayOfWeek, 2);  // a Tuesday
  EXPECT_EQ(config.randomSeed, 4294967295u);
  ASSERT_EQ(config.keys.size(), 2u);
  EXPECT_EQ(config.keys[0].vk, 27);
  EXPECT_TRUE(config.keys[0].down);
  EXPECT_EQ(config.keys[0].moment, KeyMoment::Turn);
  EXPECT_EQ(config.keys[0].at, 3u);
  EXPECT_FALSE(config.keys[1].down);
  EXPECT_EQ(config.keys[1].moment, KeyMoment::Millisecond);
  EXPECT_EQ(config.keys[1].at, 1500u);
  EXPECT_EQ(config.answers, (std::vector<int>{id::kOk, id::kYes, id::kNo}));
}

struct ScriptErrorCase {
  std::string script;
  std::string error;  // how the error begins
};

// What a script can set, compared with a configuration no script has touched.
void ExpectUnchanged(const HeadlessConfig& config) {
  const HeadlessConfig fresh;
  EXPECT_EQ(config.answers, fresh.answers);
  EXPECT_EQ(config.layout, fresh.layout);
  EXPECT_EQ(config.screen.width, fresh.screen.width);
  EXPECT_EQ(config.screen.height, fresh.screen.height);
  EXPECT_TRUE(config.paints.empty());
  EXPECT_EQ(config.pointer.x, fresh.pointer.x);
  EXPECT_EQ(config.pointer.y, fresh.pointer.y);
  EXPECT_FALSE(config.clockStart.has_value());
  EXPECT_FALSE(config.randomSeed.has_value());
  EXPECT_TRUE(config.keys.empty());
  EXPECT_FALSE(config.stop.has_value());
  EXPECT_TRUE(config.windows.empty());
  EXPECT_TRUE(config.inputs.empty());
  EXPECT_EQ(config.clipboard, fresh.clipboard);
  EXPECT_TRUE(config.programs.empty());
  EXPECT_EQ(config.imeOpen, fresh.imeOpen);
  EXPECT_TRUE(config.menu.actions.empty());
  EXPECT_TRUE(config.menu.files.empty());
}

// Every kind of directive, each row a faulty script: the first faulty line is named, and nothing
// of what the lines before it set is kept.
TEST(DesktopScript, ReportsTheFirstFaultyLineAndChangesNothing) {
  test::TempFolder folder;
  folder.Write("text.bmp", "not a picture");
  const ScriptErrorCase cases[] = {
      {"screen 800 600\npointer 5 5\nanswer ok\nfill 0 0 0 1 1\nwindow T 1 2 3 4\n"
       "program x runs 5\nfrobnicate 12\n",
       "desktop script:7: unknown directive \"frobnicate\""},
      {"screen 800 600\n# note\n\nfrobnicate 12\n",
       "desktop script:4: unknown directive \"frobnicate\""},
      {"screen 800", "desktop script:1: wrong number of words; write: screen <width> <height>"},
      {"screen 0 600", "desktop script:1: \"0\" is not a number from 1 to 16384"},
      {"pointer 1x 2", "desktop script:1: \"1x\" is not a number from -2147483648 to 2147483647"},
      {"layout de", "desktop script:1: unknown keyboard layout \"de\" (us, jp)"},
      {"key 256 down at turn 1", "desktop script:1: \"256\" is not a number from 0 to 255"},
      {"key 27 sideways at turn 1", "desktop script:1: \"sideways\" is neither down nor up"},
      {"key 27 down on turn 1", "desktop script:1: \"at\" expected before the moment"},
      {"key 27 down at line 1", "desktop script:1: \"line\" is neither turn nor ms"},
      {"key 27 down at turn 0", "desktop script:1: \"0\" is not a number from 1 to"},
      {"key 27 down at ms -5", "desktop script:1: \"-5\" is not a number from 0 to"},
      {"clock 2026-02-29 10:00:00",
       "desktop script:1: \"2026-02-29 10:00:00\" is no date and time"},
      {"clock 2026-12-15 24:00:00", "desktop script:1: \"2026-12-15 24:00:00\" is no date"},
      {"clock 2026-12-15 10:00:00.5", "desktop script:1: \"2026-12-15 10:00:00.5\" is no date"},
      {"clock 2026-12 10:00:00", "desktop script:1: \"2026-12 10:00:00\" is no date"},
      {"random-seed 4294967296",
       "desktop script:1: \"4294967296\" is not a number from 0 to 4294967295"},
      {"random-seed", "desktop script:1: wrong number of words; write: random-seed <n>"},
      {"answer yes maybe", "desktop script:1: \"maybe\" is no answer"},
      {"signal 0 at turn 1", "desktop script:1: \"0\" is not a number from 1 to 64"},
      {"signal 15 at turn 0", "desktop script:1: \"0\" is not a number from 1 to"},
      {"signal 15 at ms 4294967296",
       "desktop script:1: \"4294967296\" is not a number from 0 to 4294967295"},
      {"signal 15 at box 0", "desktop script:1: \"0\" is not a number from 1 to"},
      {"signal 15 on box 1", "desktop script:1: \"at\" expected before the moment"},
      {"signal 15 now", "desktop script:1: wrong number of words; write: signal <number> at"},
      {"menu", "desktop script:1: wrong number of words; write: menu click <caption>"},
      {"menu key", "desktop script:1: write: menu click <caption> | menu key <character>"},
      {"menu key ab", "desktop script:1: a menu key is one character"},
      {"menu escape now", "desktop script:1: write: menu click <caption>"},
      {"menu press x", "desktop script:1: write: menu click <caption>"},
      {"file choose", "desktop script:1: write: file choose <path> | file cancel"},
      {"file cancel now", "desktop script:1: write: file choose <path> | file cancel"},
      {"fill 0x1000000 0 0 1 1", "desktop script:1: \"0x1000000\" is not a number from 0 to"},
      {"fill red 0 0 1 1", "desktop script:1: \"red\" is not a number from 0 to 16777215"},
      {"fill 0 0 0 -1 1", "desktop script:1: \"-1\" is not a number from 0 to 16384"},
      {"fill 0 0 0 1", "desktop script:1: wrong number of words; write: fill <colour>"},
      {"bitmap 0 0", "desktop script:1: wrong number of words; write: bitmap <file> <x> <y>"},
      {"bitmap " + folder.Path("none.bmp") + " 0 0",
       "desktop script:1: cannot read \"" + folder.Path("none.bmp") + "\": no such file"},
      {"bitmap " + folder.Path("text.bmp") + " 0 0",
       "desktop script:1: \"" + folder.Path("text.bmp") +
           "\" is no bitmap that can be read: ビットマップファイルではありません"},
      {"window 1 2 3 4",
       "desktop script:1: wrong number of words; write: window <title> <x> <y> <width> <height>"},
      {"window T 1 2 -3 4", "desktop script:1: \"-3\" is not a number from 0 to 16384"},
      {"program x",
       "desktop script:1: wrong number of words; write: program <name> refused|runs <ms>"},
      {"program x runs soon", "desktop script:1: \"soon\" is not a number from 0 to 4294967295"},
      {"program runs 5", "desktop script:1: write: program <name> refused|runs <ms>"},
      {"ime half", "desktop script:1: \"half\" is neither open nor closed"},
      {"input maybe", "desktop script:1: write: input ok [<text>] or input cancel"},
      {"input cancel now", "desktop script:1: write: input ok [<text>] or input cancel"},
      {"clipboard", "desktop script:1: wrong number of words; write: clipboard <text>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    HeadlessConfig config;
    const std::string error =
        ParseDesktopScript(c.script, config, "desktop script", &test::TestSystem());
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
    ExpectUnchanged(config);
  }
}

TEST(DesktopScript, FromAFileNamesTheFileInItsErrors) {
  const auto path = std::filesystem::temp_directory_path() / "wrenly_desktop_script_test.txt";
  std::ofstream(path) << "answer ok\nkey 27\n";
  HeadlessConfig config;
  EXPECT_EQ(LoadDesktopScript(test::TestSystem(), path.string(), config),
            path.string() + ":2: wrong number of words; write: key <vk> down|up at turn|ms <n>");
  std::ofstream(path) << "";
  EXPECT_EQ(LoadDesktopScript(test::TestSystem(), path.string(), config), "");
  std::filesystem::remove(path);
  EXPECT_EQ(LoadDesktopScript(test::TestSystem(), path.string(), config)
                .substr(0, path.string().size() + 33),
            path.string() + ": cannot read the desktop script:");
  EXPECT_NE(LoadDesktopScript(test::TestSystem(), "/", config), "");  // a folder
}

TEST(HeadlessDesktopCreate, RefusesAnUnknownLayout) {
  HeadlessConfig config;
  config.layout = "dvorak";
  std::string error;
  EXPECT_EQ(HeadlessDesktop::Create(std::move(config), test::TestSystem(), error), nullptr);
  EXPECT_EQ(error, "unknown keyboard layout \"dvorak\" (us, jp)");
}

}  // namespace
}  // namespace wrenly::headless
