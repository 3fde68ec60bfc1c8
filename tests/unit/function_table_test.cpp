// The function-name table: every name of the language, found in any letter case.
#include "player/expr/function_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace wrenly::expr {
namespace {

// Operators and "message" read their arguments one at a time; everything else reads five.
constexpr std::string_view kVariadic = "+ - * & or and message";
constexpr std::string_view kUpToFive =
    "div mod = <> > < >= <= in not "
    "len pos substr left right trim ltrim rtrim upcase downcase hankaku zenkaku chr asc token "
    "retext format date random "
    "getcopyright getmouse getcaret getwindowpos inputbox readkey getpixel eof fileexists "
    "find-window get-ime getheight getwidth copyfile deletefile movefile renamefile createdir "
    "deletedir direxists getfilesize getenv getcurrentdir getexedir readini loadini comparefile "
    "getscreenheight getscreenwidth getgraphpixel searchgraph";

std::vector<std::string_view> Words(std::string_view list) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = std::min(list.find(' ', start), list.size());
    words.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

TEST(FunctionTableTest, EveryNameIsFoundWithItsWayOfReadingArguments) {
  const std::vector<std::string_view> variadic = Words(kVariadic);
  const std::vector<std::string_view> upToFive = Words(kUpToFive);
  ASSERT_EQ(variadic.size() + upToFive.size(), 67u);
  for (const auto& [names, arity] :
       {std::pair{variadic, Arity::Variadic}, std::pair{upToFive, Arity::UpToFive}}) {
    for (std::string_view name : names) {
      const FunctionEntry* entry = FindFunction(name);
      ASSERT_NE(entry, nullptr) << name;
      EXPECT_EQ(entry->name, name);
      EXPECT_EQ(entry->arity, arity) << name;
    }
  }
}

TEST(FunctionTableTest, NamesAreMatchedAfterLowerCasingOnly) {
  const std::pair<std::string_view, std::string_view> written[] = {
      {"LEN", "len"}, {"Find-Window", "find-window"}, {"GET-IME", "get-ime"}, {"DiV", "div"}};
  for (const auto& [name, found] : written) {
    const FunctionEntry* entry = FindFunction(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->name, found);
  }
  for (std::string_view name : {"", " len", "len ", "le", "lenx", "find_window", "getmouse2"}) {
    EXPECT_EQ(FindFunction(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace wrenly::expr
