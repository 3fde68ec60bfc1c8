// Command lines split into words by the Windows rules, read by characters of code page 932.
#include "common/text/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/encoding.h"

namespace wrenly::text {
namespace {

struct SplitCase {
  const char* line;  // UTF-8, converted to code page 932
  std::vector<std::string> words;
};

TEST(SplitCommandLine, FollowsTheWindowsRules) {
  const SplitCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"notepad.exe", {"notepad.exe"}},
      {"  prog   a\tb  ", {"prog", "a", "b"}},
      // The program's quotes only group: a backslash before them stays.
      {"\"C:\\Program Files\\x.exe\" arg", {"C:\\Program Files\\x.exe", "arg"}},
      {"\"a\\\"b c", {"a\\b", "c"}},
      {"p \"two words\" three", {"p", "two words", "three"}},
      {"p a\"b c\"d", {"p", "ab cd"}},
      {"p \"\"", {"p", ""}},
      {"p \"say \"\"hi\"\"\"", {"p", "say \"hi\""}},
      // 2n backslashes and a quote: n backslashes, the quote counts; 2n+1: n and a quote.
      {"p a\\\\\"b c\"", {"p", "a\\b c"}},
      {"p a\\\"b", {"p", "a\"b"}},
      {"p a\\\\\\\"b", {"p", "a\\\"b"}},
      {"p C:\\dir\\ end\\\\", {"p", "C:\\dir\\", "end\\\\"}},
      {"p \"unclosed words", {"p", "unclosed words"}},
      // ソ and 表 end in 0x5C, which is no backslash before the quote.
      {"p \"ソ\" 表\"x y\"", {"p", "ソ", "表x y"}},
      {"メモ帳.exe 日本語.txt", {"メモ帳.exe", "日本語.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> expected;
    for (const auto& word : c.words) expected.push_back(Utf8ToCp932(word));
    EXPECT_EQ(SplitCommandLine(Utf8ToCp932(c.line)), expected);
  }
}

TEST(SplitCommandLine, OfAHundredKilobyteLineTakesEveryWord) {
  std::string line = "prog";
  for (int i = 0; i < 20000; ++i) line += " word";
  const auto words = SplitCommandLine(line);
  ASSERT_EQ(words.size(), 20001u);
  EXPECT_EQ(words.back(), "word");
}

}  // namespace
}  // namespace wrenly::text
