// Message-box texts for Qt: code page 932 to UTF-8, carriage returns as breaks, titles taken
// literally.
#include "platform/qt/box_text.h"

#include <gtest/gtest.h>

#include "common/text/encoding.h"

namespace wrenly::qt {
namespace {

TEST(BoxText, LineBreaksAndCharacters) {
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
    EXPECT_EQ(BoxText(text::Sjis(c.utf8)), c.shown);
  }
}

TEST(BoxText, TitlesKeepTheModifiedMarkerLiterally) {
  struct Case {
    const char* caption;
    const char* title;
  };
  const Case cases[] = {
      {"Wrenly V0.74a", "Wrenly V0.74a"},
      {"[*]", "[*][*]"},
      {"a[*]b[*][*]", "a[*][*]b[*][*][*][*]"},
      {"ウィンドウ", "ウィンドウ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(BoxTitle(text::Sjis(c.caption)), c.title);
  }
}

}  // namespace
}  // namespace wrenly::qt
