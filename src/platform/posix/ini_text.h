// INI texts read and edited by the rules of the Windows profile functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenly::platform::posix {

// The value of `key` in `section`: names match without regard to ASCII letter case, the first
// matching section and the first matching key in it win, blanks around names and values are
// trimmed and one pair of enclosing double quotes is removed. nullopt when either is absent.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// `text` with key=value set: the first matching key's value replaced, or the key added at the end
// of the first matching section, or the section added at the end. Every other byte stays.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace wrenly::platform::posix
