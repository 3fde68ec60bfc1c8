// Conversions between code page 932 and Unicode, used only where text leaves or enters the system.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::text {

// Unmappable characters become "?" (UTF-8 to CP932) or U+FFFD (CP932 to UTF-8).
std::string Cp932ToUtf8(std::string_view sjis);
std::string Utf8ToCp932(std::string_view utf8);
std::u16string Cp932ToUtf16(std::string_view sjis);
std::string Utf16ToCp932(std::u16string_view utf16);

// A message of the system, written in the source as UTF-8, as the CP932 text the system speaks.
inline std::string Sjis(std::string_view utf8) { return Utf8ToCp932(utf8); }

}  // namespace wrenly::text
