// The INI file of a macro.
#include "player/expr/macro_ini.h"

#include "common/text/sjis.h"

namespace wrenly::expr {

std::string MacroIniFile(std::string_view macroFile) {
  macroFile = text::Visible(macroFile);
  std::size_t dot = std::string_view::npos;
  for (std::size_t pos = 0; pos < macroFile.size(); pos += text::jCharLength(macroFile, pos)) {
    const char c = macroFile[pos];
    if (c == '.') dot = pos;
    if (c == '\\' || c == '/' || c == ':') dot = std::string_view::npos;
  }
  return std::string(macroFile.substr(0, dot)) + ".ini";
}

}  // namespace wrenly::expr
