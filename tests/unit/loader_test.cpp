// The macro file format: line ends, comments, ELSE/ENDIF, INCLUDE, DIM, and bytes of any kind.
#include "player/core/loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_desktop.h"
#include "player/core/macro_text.h"
#include "player/core/player.h"
#include "temp_folder.h"
#include "test_desktop.h"

namespace wrenly::core {
namespace {

class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest()
      : desktop(test::MakeTestDesktop(trace)), player(std::make_unique<Player>(*desktop)) {}

  std::vector<std::string> Program() const {
    std::vector<std::string> lines;
    for (int i = 0; i < player->program.Size(); ++i) lines.push_back(player->program.Text(i));
    return lines;
  }

  std::vector<std::string> trace;
  std::unique_ptr<headless::HeadlessDesktop> desktop;
  std::unique_ptr<Player> player;
  test::TempFolder folder;
};

TEST(SplitMacroLinesTest, LineEnds) {
  struct Case {
    std::string contents;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\nb\nc\n", {"a", "b", "c"}},  // a line feed alone ends a line, as files from Linux do
      {"a\n\rb\r\n\nc", {"a", "", "b", "", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\nb\x1a\r\nc", {"a", "b"}},  // Ctrl-Z ends the file
      {"\x1a", {}},
      {"", {}},
      {std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitMacroLines(c.contents), c.lines) << c.contents;
}

TEST_F(LoaderTest, PreprocessesLines) {
  struct Case {
    std::string raw;
    std::vector<std::string> program;
  };
  const Case cases[] = {
      {"KEY [ENTER] ; press enter", {"KEY [ENTER]"}},
      {"KEY a;;b ;note", {"KEY a;b"}},
      {"; only a comment", {}},
      {"else key [A]", {"ELSE", "key [A]"}},
      {"ENDIF ; end", {"ENDIF"}},
      {"endif extra words", {"ENDIF"}},
      {"DIM %a %b[3]", {}},
      {":LOOP", {":LOOP"}},
      {"\x81\x40 SET %1 2 \t", {"SET %1 2"}},  // full-width and ASCII blanks trimmed
      {"MESSAGE %0 \"a;b\"", {"MESSAGE %0 \"a"}},
      {"\x83\x5c;x", {"\x83\x5c"}},  // a trail byte 0x5C is no comment start
  };
  for (const Case& c : cases) {
    player->program.Clear();
    PreprocessLine(*player, c.raw);
    EXPECT_EQ(Program(), c.program) << c.raw;
  }
  EXPECT_TRUE(player->variables.LookupVariable("%b[3]", false, player->errors).has_value());
}

TEST_F(LoaderTest, IncludesFilesInPlaceAndNamesQuotedOnes) {
  // A relative name is relative to the current folder, not to the including file's.
  folder.Write("sub file.mac", "two\r\nINCLUDE \"" + folder.Path("leaf.mac") + "\" ignored\r\n");
  folder.Write("leaf.mac", "three");
  folder.Write("main.mac", "one\r\nINCLUDE " + folder.Path("sub file.mac") + "\r\nfour\r\n");
  LoadMacro(*player, folder.Path("main.mac"));
  EXPECT_EQ(Program(), (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_EQ(player->includeDepth, 0);
}

// A file from Linux: UTF-8 with LF line ends, included from a Shift-JIS file with CR LF.
TEST_F(LoaderTest, IncludedFilesMayBeUtf8WithLfLineEnds) {
  folder.Write("sub.mac", "MESSAGE %0 \"表\"\nKEY a\n");
  folder.Write("main.mac", "INCLUDE " + folder.Path("sub.mac") + "\r\nSET %1 \x95\x5c\r\n");
  LoadMacro(*player, folder.Path("main.mac"));
  EXPECT_EQ(Program(),
            (std::vector<std::string>{"MESSAGE %0 \"\x95\x5c\"", "KEY a", "SET %1 \x95\x5c"}));
}

TEST(MacroTextTest, GuessesUtf8OrTakesTheEncodingItIsGiven) {
  struct Case {
    std::string bytes;
    MacroEncoding encoding;
    std::optional<std::string> text;
    int badLine;
  };
  const std::string utf8Hyo = "\xe8\xa1\xa8";  // 表
  const std::string sjisHyo = "\x95\x5c";
  const Case cases[] = {
      {"KEY a\r\n", MacroEncoding::Guess, "KEY a\r\n", 0},
      {"SET %1 " + utf8Hyo, MacroEncoding::Guess, "SET %1 " + sjisHyo, 0},
      {"SET %1 " + sjisHyo, MacroEncoding::Guess, "SET %1 " + sjisHyo, 0},  // no UTF-8
      {"\xef\xbb\xbfKEY a", MacroEncoding::Guess, "KEY a", 0},              // the mark goes
      {"SET %1 " + utf8Hyo, MacroEncoding::Cp932, "SET %1 " + utf8Hyo, 0},
      {"KEY a", MacroEncoding::Utf8, "KEY a", 0},
      {"a\r\nb\nc\rd " + sjisHyo, MacroEncoding::Utf8, std::nullopt, 4},
      {"a\r\n" + utf8Hyo + "\r\ncaf\xc3\xa9", MacroEncoding::Guess, std::nullopt, 3},
      {"\xef\xbb\xbf\n\xff", MacroEncoding::Guess, std::nullopt, 2},  // marked, but no UTF-8
      // What follows a Ctrl-Z is never read, nor converted.
      {utf8Hyo + "\x1a\xc3\xa9", MacroEncoding::Guess, sjisHyo, 0},
  };
  for (const Case& c : cases) {
    int badLine = 0;
    EXPECT_EQ(MacroText(c.bytes, c.encoding, badLine), c.text) << c.bytes;
    EXPECT_EQ(badLine, c.badLine) << c.bytes;
  }
}

// Bytes of every kind load without harm: NUL, lone lead bytes, invalid pairs, very long lines.
TEST_F(LoaderTest, AnyBytesLoad) {
  std::string contents;
  for (int b = 1; b < 256; ++b) {
    if (b != 0x1a) contents += static_cast<char>(b);  // Ctrl-Z would end the file
  }
  contents += std::string("\r\n\x82", 3) + std::string(1 << 20, 'x') + "\r\n\x82";
  folder.Write("bytes.mac", contents);
  LoadMacro(*player, folder.Path("bytes.mac"));
  const std::vector<std::string> program = Program();
  // CR and LF end lines; lines of control bytes alone are blank, and blanks are trimmed; the
  // semicolon starts a comment.
  ASSERT_EQ(program.size(), 3u);
  EXPECT_EQ(program[0], "!\"#$%&'()*+,-./0123456789:");
  EXPECT_EQ(program[1], "\x82" + std::string(1 << 20, 'x'));  // a line of a megabyte, whole
  EXPECT_EQ(program[2], "\x82");                              // a lead byte without its trail
  for (int i = 0; i < player->program.Size(); ++i) {
    EXPECT_EQ(player->program.Line(i, player->errors).text, program[static_cast<std::size_t>(i)]);
  }
}

TEST_F(LoaderTest, ManyLinesLoad) {
  std::string contents;
  for (int i = 0; i < 100000; ++i) contents += "INC %1\r\n";
  folder.Write("long.mac", contents);
  LoadMacro(*player, folder.Path("long.mac"));
  EXPECT_EQ(player->program.Size(), 100000);
}

// A file the system refuses to read is reported with the system's reason and ends the run.
TEST_F(LoaderTest, UnreadableFileIsFatal) {
  EXPECT_THROW(LoadMacro(*player, folder.Folder()), ProgramEnd);
  ASSERT_FALSE(trace.empty());
  EXPECT_NE(trace.front().find("Err"), std::string::npos);
}

}  // namespace
}  // namespace wrenly::core
