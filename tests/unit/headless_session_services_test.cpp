// The headless desktop's clipboard, programs, text entry, beep and input box: what each traces,
// and the desktop script's directives that set them up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/text/encoding.h"
#include "platform/dialog_rules/input_box.h"
#include "test_desktop.h"

namespace wrenly::headless {
namespace {

using platform::CharMessages;
using platform::TextAnswerKind;
using text::Sjis;

struct ServiceCase {
  const char* name;
  const char* script;
  std::function<void(platform::Desktop&)> use;
  std::vector<std::string> trace;
};

TEST(HeadlessServices, TraceEachEffect) {
  const ServiceCase cases[] = {
      {"clipboard set and read",
       "clipboard 最初の テキスト",
       [](auto& d) {
         EXPECT_EQ(d.clipboard().Text(), Sjis("最初の テキスト"));
         d.clipboard().SetText(Sjis("表\r\n"));
         EXPECT_EQ(d.clipboard().Text(), Sjis("表\r\n"));
       },
       {"clipboard read \"最初の テキスト\"", "clipboard set \"表\\r\\n\"",
        "clipboard read \"表\\r\\n\""}},
      {"a program the script does not name starts",
       "",
       [](auto& d) {
         auto start = d.programs().Start("tool \"a b\"", true);
         EXPECT_TRUE(start.started);
         ASSERT_TRUE(start.program);
         EXPECT_FALSE(start.program->Running());
       },
       {"program \"tool \\\"a b\\\"\" -> started"}},
      {"a refused program and a document that runs",
       "program my tool refused\nprogram doc.txt runs 150",
       [](auto& d) {
         EXPECT_FALSE(d.programs().Start("\"my tool\" x", true).started);
         auto open = d.programs().Open("doc.txt", true);
         ASSERT_TRUE(open.program);
         d.clock().Sleep(100);
         EXPECT_TRUE(open.program->Running());
         d.clock().Sleep(50);
         EXPECT_FALSE(open.program->Running());
         EXPECT_FALSE(d.programs().Open("doc.txt", false).program);
       },
       {"program \"\\\"my tool\\\" x\" -> refused", "open \"doc.txt\" -> started", "sleep 100",
        "sleep 50", "open \"doc.txt\" -> started"}},
      {"an empty command line starts nothing",
       "",
       [](auto& d) { EXPECT_FALSE(d.programs().Start("  ", false).started); },
       {"program \"  \" -> refused"}},
      {"characters by width and as messages of one kind",
       "window W 0 0 10 10",
       [](auto& d) {
         d.textEntry().SendCharacters({1, 1}, Sjis("aあ"), CharMessages::ByWidth);
         d.textEntry().SendCharacters({50, 50}, Sjis("ｱ"), CharMessages::ImeChar);
         d.textEntry().SendCharacters({1, 1}, Sjis("い"), CharMessages::Char);
       },
       {"send char 0x61 \"a\" to \"W\"", "send ime-char 0x82a0 \"あ\" to \"W\"",
        "send ime-char 0xb1 \"ｱ\" to none", "send char 0x82a2 \"い\" to \"W\""}},
      {"paste, ime and beep",
       "window W 5 6 10 10\nime open",
       [](auto& d) {
         EXPECT_EQ(d.textEntry().CaretPosition().x, 5);
         EXPECT_EQ(d.textEntry().CaretPosition().y, 6);
         d.textEntry().PasteAt({5, 6});
         EXPECT_TRUE(d.textEntry().ImeOpen());
         d.textEntry().SetImeOpen(false);
         EXPECT_FALSE(d.textEntry().ImeOpen());
         d.sound().StartBeep(440, 20);
       },
       {"paste to \"W\"", "ime closed", "beep 440 20"}},
      {"input boxes: scripted, then OK with the text as given",
       "input ok 答え\ninput cancel",
       [](auto& d) {
         auto a = d.dialogs().AskText("C", "P", "x");
         EXPECT_EQ(a.kind, TextAnswerKind::Ok);
         EXPECT_EQ(a.text, Sjis("答え"));
         EXPECT_EQ(d.dialogs().AskText("C", "P", "y").kind, TextAnswerKind::Cancel);
         auto c = d.dialogs().AskText("C", "P", "z");
         EXPECT_EQ(c.kind, TextAnswerKind::Ok);
         EXPECT_EQ(c.text, "z");
       },
       {"input \"C\" \"P\" \"x\" -> ok \"答え\"", "input \"C\" \"P\" \"y\" -> cancel",
        "input \"C\" \"P\" \"z\" -> ok \"z\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines;
    auto desktop = test::MakeTestDesktop(lines, c.script);
    c.use(*desktop);
    EXPECT_EQ(lines, c.trace);
  }
}

TEST(InputBoxLine, HoldsAtMost255BytesAndNeverHalfACharacter) {
  const std::string ascii(300, 'a');
  EXPECT_EQ(dialog_rules::InputBoxLine(ascii), std::string(255, 'a'));
  std::string kanji;
  for (int i = 0; i < 200; ++i) kanji += Sjis("漢");
  EXPECT_EQ(dialog_rules::InputBoxLine(kanji).size(), 254u);
  EXPECT_EQ(dialog_rules::InputBoxLine("a" + kanji).size(), 255u);
}

}  // namespace
}  // namespace wrenly::headless
