// INI texts read and edited by the rules of the Windows profile functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wrenly::platform::posix {

// The values of an INI text, read once and then found by section and key: names match without
// regard to ASCII letter case, the first matching section and the first matching key in it win,
// blanks around names and values are trimmed and one pair of enclosing double quotes is removed.
class IniIndex {
 public:
  explicit IniIndex(std::string_view text);
  // nullopt when the section or the key is absent.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

 private:
  using Keys = std::unordered_map<std::string, std::string>;  // upper-cased key -> value
  std::unordered_map<std::string, Keys> sections_;            // by upper-cased name
};

// IniIndex(text).Find(section, key).
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// `text` with key=value set: the first matching key's value replaced, or the key added at the end
// of the first matching section, or the section added at the end. Every other byte stays.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace wrenly::platform::posix
