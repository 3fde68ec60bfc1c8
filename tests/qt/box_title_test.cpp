// Message-box captions as Qt window titles: code page 932 to UTF-8, taken literally.
#include "platform/qt/box_title.h"

#include <gtest/gtest.h>

#include "common/text/encoding.h"

namespace wrenly::qt {
namespace {

TEST(BoxTitle, TitlesKeepTheModifiedMarkerLiterally) {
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
