// Extensions of file names, found by characters.
#include "player/core/file_names.h"

#include <gtest/gtest.h>

#include "common/text/encoding.h"

namespace wrenly::core {
namespace {

using text::Sjis;

struct NameCase {
  std::string name;  // code page 932
  std::string extension;
  std::string asBitmap;
};

TEST(FileNames, ReplaceOrAddTheExtensionOfTheFilesOwnName) {
  const NameCase cases[] = {
      {"shot", "", "shot.bmp"},
      {"shot.png", ".png", "shot.bmp"},
      {"shot.tar.gz", ".gz", "shot.tar.bmp"},
      {"shot.", ".", "shot.bmp"},
      {".hidden", ".hidden", ".bmp"},
      {"dir.v2/shot", "", "dir.v2/shot.bmp"},
      {"dir.v2\\shot", "", "dir.v2\\shot.bmp"},
      // 表 and ソ end in the byte of "\", which is no folder separator inside them.
      {Sjis("a.表"), Sjis(".表"), "a.bmp"},
      {Sjis("d.x/ソ.ソ"), Sjis(".ソ"), Sjis("d.x/ソ.bmp")},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(text::Cp932ToUtf8(c.name));
    EXPECT_EQ(Extension(c.name), c.extension);
    EXPECT_EQ(WithExtension(c.name, ".bmp"), c.asBitmap);
  }
}

}  // namespace
}  // namespace wrenly::core
