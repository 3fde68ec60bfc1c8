// The recording rules: which changes of keys and buttons become which lines, fed by events.
#include "recorder/core/recording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/keyboard_layouts.h"
#include "recorder/core/key_groups.h"
#include "recorder/headless/event_script.h"
#include "recorder/headless/script_recording.h"

namespace wrenly::recorder {
namespace {

keys::KeyNameTable RecorderNames(std::string_view layout = "us") {
  auto keyboard = headless::MakeKeyboardLayout(layout);
  return keys::BuildKeyNameTable(*keyboard, keys::KeyNameCase::Recorder);
}

// The recorder's window as the default options place it: (10, 10) to (135, 210).
RecorderOptions WindowAtDefaults(bool selfClick = false) {
  RecorderOptions options;
  options.window = {10, 10, 135, 210};
  options.selfClick = selfClick;
  return options;
}

std::vector<std::string> Record(std::string_view script, const RecorderOptions& options,
                                std::string_view layout = "us") {
  const keys::KeyNameTable names = RecorderNames(layout);
  const EventScript parsed = ParseEventScript(script, names);
  EXPECT_EQ(parsed.error, "") << script;
  return RecordScript(parsed, names, options);
}

struct RecordingCase {
  const char* what;
  const char* script;
  std::vector<std::string> lines;
};

TEST(Recording, TurnsEachChangeIntoItsLine) {
  const RecordingCase cases[] = {
      {"modifiers keep their trailing blank",
       "0 down [Shift]\n10 down A\n20 up A\n30 up [Shift]\n",
       {"KEY [Shift]++ ", "KEY A", "KEY [Shift]-- "}},
      {"ctrl and alt too",
       "0 down [Ctrl]\n5 down [Alt]\n6 up [Alt]\n7 up [Ctrl]\n",
       {"KEY [Ctrl]++ ", "KEY [Alt]++ ", "KEY [Alt]-- ", "KEY [Ctrl]-- "}},
      {"a long-held key is recorded once: auto-repeat presses change nothing",
       "0 down [PageUp]\n500 down [PageUp]\n530 down [PageUp]\n560 up [PageUp]\n",
       {"KEY [PageUp]"}},
      {"clicks with their positions; releases record nothing",
       "0 down [LClick] 512,384\n9 up [LClick]\n20 down [RClick] 0,767\n30 up [RClick]\n"
       "40 down [MClick] 300,20\n",
       {"LCLICK 512,384", "RCLICK 0,767", "KEY [MClick] 300,20"}},
      {"the mixed-case names of the recorder's table",
       "0 down [RET]\n1 down [ESC]\n2 down [Space]\n3 down [Del]\n4 down [F5]\n5 down [NumLock]\n"
       "6 down ;\n7 down [NUM7]\n8 down [Windows]\n",
       {"KEY [RET]", "KEY [ESC]", "KEY [Space]", "KEY [Del]", "KEY [F5]", "KEY [NumLock]",
        "KEY [Semicolon]", "KEY [NUM7]", "KEY [Windows]"}},
      {"keys outside the groups are never recorded",
       "0 down [OEM-240]\n1 down [OEM-243]\n2 down [OEM-229]\n3 down [OEM-5]\n4 down [OEM-130]\n"
       "5 down [OEM-255]\n6 down [OEM-231]\n7 down [OEM-230]\n",
       {"KEY [OEM-230]"}},
      {"two keys pressed within a millisecond are both kept, in the order pressed",
       "100 down B\n100 down A\n100 up A\n100 up B\n",
       {"KEY B", "KEY A"}},
      {"a release of a key never seen down records nothing", "0 up [Shift]\n0 up A\n", {}},
      {"a key already down at start is recorded at its first report",
       "0 down [Shift]\n",
       {"KEY [Shift]++ "}},
  };
  for (const RecordingCase& c : cases) {
    EXPECT_EQ(Record(c.script, WindowAtDefaults()), c.lines) << c.what;
  }
}

TEST(Recording, DelayLinesHoldTheTimeBetweenTwoEventLines) {
  const RecordingCase cases[] = {
      {"no delay line before the first event line after ticking",
       "0 timecount on\n1000 down A\n1250 down B\n1300 up B\n4000 down [LClick] 500,500\n",
       {"KEY A", "delay 250", "KEY B", "delay 2750", "LCLICK 500,500"}},
      {"releases and ignored self-clicks are no event lines",
       "0 timecount on\n100 down A\n150 up A\n170 down [LClick] 20,20\n400 down C\n",
       {"KEY A", "delay 300", "KEY C"}},
      {"ticking again starts afresh; clearing stops the delay lines",
       "0 timecount on\n100 down A\n200 timecount on\n300 down B\n350 down C\n"
       "360 timecount off\n900 down D\n",
       {"KEY A", "KEY B", "delay 50", "KEY C", "KEY D"}},
      {"the clock's wrap after 2^32 ms",
       "0 timecount on\n4294967290 down A\n4 down B\n",
       {"KEY A", "delay 10", "KEY B"}},
      {"stopping forgets the last event's time",
       "0 timecount on\n100 down A\n200 stop\n300 resume\n700 down B\n800 down C\n",
       {"KEY A", "KEY B", "delay 100", "KEY C"}},
  };
  for (const RecordingCase& c : cases) {
    EXPECT_EQ(Record(c.script, WindowAtDefaults()), c.lines) << c.what;
  }
}

TEST(Recording, ChangesWhileStoppedAreRecordedOnResumeInCodeOrder) {
  EXPECT_EQ(Record("0 down A\n10 up A\n20 stop\n30 down [Shift]\n40 down Z\n50 down B\n"
                   "55 up B\n60 down [LClick] 600,600\n70 resume\n80 up [Shift]\n",
                   WindowAtDefaults()),
            (std::vector<std::string>{"KEY A", "LCLICK 600,600", "KEY [Shift]++ ", "KEY Z",
                                      "KEY [Shift]-- "}));
}

TEST(Recording, SelfClicksCoverTheWindowWithItsEdges) {
  // The window (10, 10) to (135, 210): both edges of each direction belong to it.
  const std::string clicks =
      "0 down [LClick] 10,10\n1 up [LClick]\n2 down [LClick] 135,210\n3 up [LClick]\n"
      "4 down [RClick] 70,100\n5 up [RClick]\n6 down [MClick] 10,210\n"
      "7 down [LClick] 9,100\n8 up [LClick]\n9 down [LClick] 136,100\n10 up [LClick]\n"
      "11 down [LClick] 70,211\n";
  EXPECT_EQ(Record(clicks, WindowAtDefaults(false)),
            (std::vector<std::string>{"LCLICK 9,100", "LCLICK 136,100", "LCLICK 70,211"}));
  EXPECT_EQ(Record(clicks, WindowAtDefaults(true)),
            (std::vector<std::string>{"LCLICK 10,10", "LCLICK 135,210", "RCLICK 70,100",
                                      "KEY [MClick] 10,210", "LCLICK 9,100", "LCLICK 136,100",
                                      "LCLICK 70,211"}));
}

TEST(Recording, JapaneseKeyboardPutsItsCharactersInTheirSlots) {
  // On the Japanese keyboard ":" has a key of its own (0xBA) and "@" sits on 0xC0.
  EXPECT_EQ(
      Record("0 down [OEM-186]\n1 down [OEM-192]\n2 down [OEM-187]\n", WindowAtDefaults(), "jp"),
      (std::vector<std::string>{"KEY :", "KEY @", "KEY [Semicolon]"}));
}

TEST(KeyGroups, WatchExactlyTheCodesOfTheThreeGroups) {
  const int none[] = {0,  5,   6,   7,   10,  11,  14,  15,  26,  30,  31,  42,  58,  64, 94,
                      95, 124, 143, 146, 185, 193, 218, 229, 231, 232, 240, 255, 256, -1};
  for (int code : none) EXPECT_EQ(GroupOf(code), KeyGroup::None) << code;
  const int keyCodes[] = {3,  8,  9,  12,  13,  19,  25,  27,  29,  32,  41,  43,  57,
                          65, 93, 96, 123, 144, 145, 186, 192, 219, 228, 230, 233, 239};
  for (int code : keyCodes) EXPECT_EQ(GroupOf(code), KeyGroup::Key) << code;
  for (int code : {1, 2, 4}) EXPECT_EQ(GroupOf(code), KeyGroup::Button) << code;
  for (int code : {16, 17, 18}) EXPECT_EQ(GroupOf(code), KeyGroup::Modifier) << code;
}

TEST(EventScript, NamesTheLineThatCannotBeRead) {
  const keys::KeyNameTable names = RecorderNames();
  const std::pair<const char*, const char*> cases[] = {
      {"0 down A\n\n; note\nx down A\n", "line 4: the time is no number"},
      {"0 down [Foo]\n", "line 1: no key is named [Foo]"},
      {"0 down [LClick] 10;20\n", "line 1: the position is not X,Y"},
      {"0 up A 1,2\n", "line 1: expected:"},
      {"-1 down A\n", "line 1: the time is no number"},
      {"4294967296 down A\n", "line 1: the time is no number"},
      {"0 timecount maybe\n", "line 1: expected:"},
      {"0 fly\n", "line 1: expected:"},
  };
  for (const auto& [script, error] : cases) {
    EXPECT_TRUE(ParseEventScript(script, names).error.starts_with(error))
        << script << " gave " << ParseEventScript(script, names).error;
  }
  EXPECT_EQ(ParseEventScript("\r\n 7  down  A \r\n", names).error, "");
}

}  // namespace
}  // namespace wrenly::recorder
