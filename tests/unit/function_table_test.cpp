// The function-name table: every name of the language, found in any letter case.
#include "player/expr/function_table.h"

#include <gtest/gtest.h>

#include <string>

namespace wrenly::expr {
namespace {

// Operators and "message" read their arguments one at a time; everything else reads five.
constexpr std::string_view kVariadic[] = {"+", "-", "*", "&", "or", "and", "message"};
constexpr std::string_view kUpToFive[] = {"div",
                                          "mod",
                                          "=",
                                          "<>",
                                          ">",
                                          "<",
                                          ">=",
                                          "<=",
                                          "in",
                                          "not",
                                          "len",
                                          "pos",
                                          "substr",
                                          "left",
                                          "right",
                                          "trim",
                                          "ltrim",
                                          "rtrim",
                                          "upcase",
                                          "downcase",
                                          "hankaku",
                                          "zenkaku",
                                          "chr",
                                          "asc",
                                          "token",
                                          "retext",
                                          "format",
                                          "date",
                                          "random",
                                          "getcopyright",
                                          "getmouse",
                                          "getcaret",
                                          "getwindowpos",
                                          "inputbox",
                                          "readkey",
                                          "getpixel",
                                          "eof",
                                          "fileexists",
                                          "find-window",
                                          "get-ime",
                                          "getheight",
                                          "getwidth",
                                          "copyfile",
                                          "deletefile",
                                          "movefile",
                                          "renamefile",
                                          "createdir",
                                          "deletedir",
                                          "direxists",
                                          "getfilesize",
                                          "getenv",
                                          "getcurrentdir",
                                          "getexedir",
                                          "readini",
                                          "loadini",
                                          "comparefile",
                                          "getscreenheight",
                                          "getscreenwidth",
                                          "getgraphpixel",
                                          "searchgraph"};

TEST(FunctionTableTest, EveryNameIsFoundWithItsWayOfReadingArguments) {
  static_assert(std::size(kVariadic) + std::size(kUpToFive) == 67);
  for (std::string_view name : kVariadic) {
    const FunctionEntry* entry = FindFunction(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->name, name);
    EXPECT_EQ(entry->arity, Arity::Variadic) << name;
  }
  for (std::string_view name : kUpToFive) {
    const FunctionEntry* entry = FindFunction(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->name, name);
    EXPECT_EQ(entry->arity, Arity::UpToFive) << name;
  }
}

TEST(FunctionTableTest, NamesAreMatchedAfterLowerCasingOnly) {
  for (std::string_view name : {"LEN", "Find-Window", "GET-IME", "DiV", "OR"}) {
    const FunctionEntry* entry = FindFunction(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->name.size(), name.size()) << name;
  }
  for (std::string_view name : {"", " len", "len ", "le", "lenx", "find_window", "getmouse2"}) {
    EXPECT_EQ(FindFunction(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace wrenly::expr
