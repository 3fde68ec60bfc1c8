// Text files of the macro language on real files: the line rules, the buffers, the end.
#include "player/expr/text_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "test_desktop.h"

namespace wrenly::expr {
namespace {

using platform::FileMode;

class TextFileTest : public ::testing::Test {
 protected:
  std::unique_ptr<TextFile> Open(std::string_view name, FileMode mode) {
    platform::FileOpening opening = test::TestSystem().files().Open(folder.Path(name), mode);
    EXPECT_NE(opening.file, nullptr) << opening.error;
    return std::make_unique<TextFile>(std::move(opening.file), mode, std::string(name));
  }
  // Every line READ would give, and whether eof said True before each.
  std::vector<std::string> ReadAll(std::string_view contents) {
    folder.Write("in.txt", contents);
    std::unique_ptr<TextFile> file = Open("in.txt", FileMode::Read);
    std::vector<std::string> lines;
    while (!file->AtEnd().value()) {
      std::string line;
      EXPECT_TRUE(file->ReadLine(line));
      lines.push_back(line);
    }
    return lines;
  }

  test::TempFolder folder;
};

TEST_F(TextFileTest, LinesEndAtACarriageReturnAndTheFileAtCtrlZ) {
  struct Case {
    std::string contents;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\nb\r\n", {"a\nb"}},  // a line feed alone stays in the line
      {"a\r\n\n", {"a", "\n"}},
      {"a\x1a"
       "b\r\n",
       {"a"}},
      {"a\r\n\x1a"
       "b",
       {"a"}},  // eof is True when a Ctrl-Z is next
      {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
      {"\x95\x5c\r\n", {"\x95\x5c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.contents), c.lines) << c.contents;
}

// Lines that cross the player's blocks of 64 KiB, and a CR LF split between two blocks.
TEST_F(TextFileTest, LinesCrossTheBuffersBlocks) {
  const std::string first(65535, 'x');
  const std::string second(200000, 'y');
  EXPECT_EQ(ReadAll(first + "\r\n" + second + "\r\nz"),
            (std::vector<std::string>{first, second, "z"}));
}

TEST_F(TextFileTest, ReadingAtTheEndGivesEmptyLines) {
  folder.Write("in.txt", "only\r\n");
  std::unique_ptr<TextFile> file = Open("in.txt", FileMode::Read);
  std::string line;
  EXPECT_TRUE(file->ReadLine(line));
  EXPECT_EQ(line, "only");
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(file->ReadLine(line));
    EXPECT_EQ(line, "");
    EXPECT_EQ(file->AtEnd(), true);
  }
}

// Lines wait in the buffer until it fills or the file is closed; a file left open gets them when
// it goes.
TEST_F(TextFileTest, WrittenLinesReachTheFileWholeWhenTheBufferFillsOrAtClose) {
  std::unique_ptr<TextFile> file = Open("out.txt", FileMode::Write);
  EXPECT_TRUE(file->WriteLine("one"));
  EXPECT_EQ(folder.Read("out.txt"), "");
  const std::string big(70000, 'b');
  EXPECT_TRUE(file->WriteLine(big));
  EXPECT_EQ(folder.Read("out.txt"), "one\r\n" + big + "\r\n");
  EXPECT_TRUE(file->WriteLine("last"));
  file.reset();
  EXPECT_EQ(folder.Read("out.txt"), "one\r\n" + big + "\r\nlast\r\n");

  std::unique_ptr<TextFile> appended = Open("out.txt", FileMode::Append);
  EXPECT_TRUE(appended->WriteLine(""));
  EXPECT_TRUE(appended->Close());
  EXPECT_TRUE(appended->Close());  // closing twice does nothing more
  EXPECT_EQ(folder.Read("out.txt"), "one\r\n" + big + "\r\nlast\r\n\r\n");
}

}  // namespace
}  // namespace wrenly::expr
