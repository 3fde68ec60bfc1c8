// Menu files and the switch list read into entries.
#include "player/shell/menu_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/encoding.h"

namespace wrenly::shell {
namespace {

using text::Sjis;
using namespace std::string_literals;

struct MenuCase {
  const char* what;
  std::string text;  // code page 932
  std::vector<MenuEntry> entries;
};

TEST(MenuFile, PairsCaptionsAndTargets) {
  const MenuCase cases[] = {
      {"caption first", ":a\r\na.mac\r\n", {{"a", "a.mac"}}},
      {"target first", "a.mac\r\n:a\r\n", {{"a", "a.mac"}}},
      {"target, caption, caption, target: two entries",
       "t1\r\n:c1\r\n:c2\r\nt2\r\n",
       {{"c1", "t1"}, {"c2", "t2"}}},
      {"a later line of a kind replaces the earlier", ":x\r\n:y\r\nt\r\n", {{"y", "t"}}},
      {"comment removed and blanks trimmed",
       Sjis(":1 メモ ; notepad\r\n  a.mac  \r\n"),
       {{Sjis("1 メモ"), "a.mac"}}},
      {"a line that is a comment alone is empty", "; note\r\n:a\r\n;\r\nb\r\n", {{"a", "b"}}},
      {"\":\" alone is a target", ":a\r\n:\r\n", {{"a", ":"}}},
      {"LF line ends and a last line without one",
       ":a\na.mac\n:b\nb.mac",
       {{"a", "a.mac"}, {"b", "b.mac"}}},
      {"a last incomplete entry is dropped", ":a\r\na\r\n:b\r\n", {{"a", "a"}}},
      {"Ctrl-Z ends the file", ":a\r\na\r\n\x1a:b\r\nb\r\n", {{"a", "a"}}},
      {"a zero byte ends its line", ":a\0hidden\r\nt\0x\r\n"s, {{"a", "t"}}},
      // ソ ends in the byte of ";", which starts no comment inside it.
      {"no comment inside a double-byte character", Sjis(":ソ;x\r\nt\r\n"), {{Sjis("ソ"), "t"}}},
      {"single lines keep their target", ":k\r\n__KEY [F5]\r\n", {{"k", "__KEY [F5]"}}},
  };
  for (const MenuCase& c : cases) EXPECT_EQ(ReadMenuEntries(c.text), c.entries) << c.what;
}

TEST(MenuFile, ReadsNoMoreThanSixtyFourEntriesOfAnyLength) {
  std::string text;
  for (int i = 0; i < 10000; ++i) text += ":c" + std::to_string(i) + "\r\nt\r\n";
  const std::vector<MenuEntry> entries = ReadMenuEntries(text);
  ASSERT_EQ(entries.size(), kMaxMenuEntries);
  EXPECT_EQ(entries.back().caption, "c63");

  const std::string huge(1 << 20, 'x');
  const std::vector<MenuEntry> long_lines = ReadMenuEntries(":" + huge + "\r\n" + huge);
  ASSERT_EQ(long_lines.size(), 1u);
  EXPECT_EQ(long_lines[0].target, huge);
}

TEST(SwitchList, TakesLinesAsWrittenAndChoosesByTheFirstFragmentFound) {
  const std::vector<SwitchEntry> list = ReadSwitchList(
      Sjis(":Excel\r\nXLS.MNU\r\nNOTE.MNU\r\n:メモ帳\r\n: spaced ; kept\r\n x.MNU \r\n:end\r\n"));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].titleFragment, " spaced ; kept");
  EXPECT_EQ(list[2].menuFile, " x.MNU ");
  EXPECT_EQ(SwitchedMenuFile(list, Sjis("無題 - メモ帳")), "NOTE.MNU");
  EXPECT_EQ(SwitchedMenuFile(list, "Book1 - Excel"), "XLS.MNU");
  EXPECT_EQ(SwitchedMenuFile(list, "book1 - excel"), "");  // letter case counts
  EXPECT_EQ(SwitchedMenuFile(list, ""), "");
}

}  // namespace
}  // namespace wrenly::shell
