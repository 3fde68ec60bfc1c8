// The INI file of a macro: its name with ".ini" for its extension.
#include "player/expr/macro_ini.h"

#include <gtest/gtest.h>

#include <string>

namespace wrenly::expr {
namespace {

TEST(MacroIniFileTest, ReplacesOrAddsTheExtension) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\macros\\a.mac", "C:\\macros\\a.ini"},
      {"/home/u/a.MAC", "/home/u/a.ini"},
      {"a.b.mac", "a.b.ini"},
      {"noext", "noext.ini"},
      {"dir.x/noext", "dir.x/noext.ini"},
      {"dir.x\\noext", "dir.x\\noext.ini"},
      {"C:noext", "C:noext.ini"},
      {"\x95\x5c", "\x95\x5c.ini"},  // 表: its trail byte is no separator
      {"a.\x95\x5cmac", "a.ini"},    // nor does it end the extension
      {".hidden", ".ini"},
  };
  for (const auto& [macro, ini] : cases) EXPECT_EQ(MacroIniFile(macro), ini) << macro;
}

}  // namespace
}  // namespace wrenly::expr
