// Names at the kernel's edge on POSIX, and the wildcards of the directory search.
#include <gtest/gtest.h>

#include <string>

#include "common/text/encoding.h"
#include "platform/posix/system_path.h"
#include "platform/posix/wildcard.h"

namespace wrenly::platform::posix {
namespace {

using text::Sjis;

// 表 and ソ end in the byte of "\", which separates folders only as a character of its own.
TEST(SystemPathTest, BackslashesSeparateFoldersAndNamesBecomeUtf8) {
  struct Case {
    std::string cp932;
    std::string system;
  };
  const Case cases[] = {
      {"data\\in.txt", "data/in.txt"},
      {"/abs\\dir/", "/abs/dir/"},
      {Sjis("表\\ソ.txt"), "表/ソ.txt"},
      {Sjis("予定表"), "予定表"},
      {"a\x80z", "a\x80z"},                  // no character of code page 932: the byte
      {std::string("cut\0here", 8), "cut"},  // a zero byte ends a C string
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemPath(c.cp932), c.system) << c.system;
}

TEST(SystemPathTest, NamesFromTheKernelComeBackInShiftJisOrAsTheirBytes) {
  EXPECT_EQ(NameFromSystem("/home/表/"), Sjis("/home/表/"));
  EXPECT_EQ(NameFromSystem("caf\xc3\xa9"), "caf\xc3\xa9");  // é: none in code page 932
  EXPECT_EQ(NameFromSystem("\xff"), "\xff");
  // What came back as bytes reaches the same name again.
  EXPECT_EQ(SystemPath(NameFromSystem("\xff")), "\xff");
}

TEST(WildcardTest, MatchesByCharacters) {
  struct Case {
    std::string pattern;
    std::string name;
    bool matches;
  };
  const Case cases[] = {
      {"*", "anything", true},
      {"*", "", true},
      {"*.txt", "a.txt", true},
      {"*.txt", "a.TXT", false},  // letter case counts on Linux
      {"*.txt", "a.txt.bak", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"?", Sjis("表"), true},  // one character of two bytes
      {"??", Sjis("表"), false},
      {Sjis("表*"), Sjis("表計算.xls"), true},
      {"*" + Sjis("ソ"), Sjis("アソ"), true},
      {"*\x5c", Sjis("ソ"), false},  // a trail byte is never matched alone
      {"*a*b*c", "xaybzc", true},
      {"*a*b*c", "xaybzcx", false},
      {"*.*", "noext", true},  // ".*" at the end may match nothing, as on Windows
      {"a.*", "a", true},
      {"a.*", "ab", false},
      {"", "", true},
      {"", "a", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
  EXPECT_TRUE(HasWildcard("a*"));
  EXPECT_TRUE(HasWildcard("?"));
  EXPECT_FALSE(HasWildcard(Sjis("表")));
}

// The search keeps one point to come back to, so a long name against many stars stays cheap.
TEST(WildcardTest, CostStaysLowForManyStars) {
  const std::string name(20000, 'a');
  EXPECT_FALSE(MatchesWildcard(std::string(100, '*') + "b", name));
  EXPECT_TRUE(MatchesWildcard("*a*a*a*a*a", name));
}

}  // namespace
}  // namespace wrenly::platform::posix
