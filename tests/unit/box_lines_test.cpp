// Message-box texts as lines: code page 932 to UTF-8, carriage returns as breaks, and on a
// terminal the other control bytes shown, never sent.
#include "platform/dialog_rules/box_lines.h"

#include <gtest/gtest.h>

#include "common/text/encoding.h"

namespace wrenly::dialog_rules {
namespace {

TEST(BoxLines, LineBreaksAndCharacters) {
  struct Case {
    const char* utf8;  // written as UTF-8, given to the box as code page 932
    const char* shown;
  };
  const Case cases[] = {
      {"テスト", "テスト"},
      {"一行目\r二行目", "一行目\n二行目"},
      {"一行目\r\n二行目", "一行目\n二行目"},
      {"a\n\rb", "a\n\nb"},
      {"a\r\r\nb\r", "a\n\nb\n"},
      {"ソ表\r能", "ソ表\n能"},  // trail bytes 0x5C beside a break stay characters
      {"Err：変数が宣言されていません : %A", "Err：変数が宣言されていません : %A"},
      {"<b>not bold</b>", "<b>not bold</b>"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(BoxLines(text::Sjis(c.utf8)), c.shown);
  }
}

TEST(BoxLines, TerminalsSeeControlBytesEscaped) {
  struct Case {
    const char* utf8;
    const char* shown;
  };
  const Case cases[] = {
      {"a\r\nb\tc", "a\nb\tc"},
      {"\x1B]0;title\x07", "\\x1B]0;title\\x07"},
      {"表\x7F", "表\x7F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(TerminalLines(text::Sjis(c.utf8)), c.shown);
  }
}

}  // namespace
}  // namespace wrenly::dialog_rules
