// The INI file that belongs to a running macro, where SAVEINI stores and loadini reads.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::expr {

inline constexpr std::string_view kSaveIniSection = "saveini";

// The macro file's name with its extension replaced by ".ini", or ".ini" added when it has none.
// The extension starts at the last "." after the last folder separator ("\", "/" or ":"); a
// trail byte is never taken for one.
std::string MacroIniFile(std::string_view macroFile);

}  // namespace wrenly::expr
