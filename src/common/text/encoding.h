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

// Strict conversion, for text whose characters must all survive: `failedAt` is the byte offset
// of the first sequence that is no UTF-8 or whose character code page 932 cannot hold (npos when
// there is none); `text` holds the conversion of what comes before it.
struct ExactConversion {
  std::string text;
  std::size_t failedAt = std::string_view::npos;
};
ExactConversion Utf8ToCp932Exactly(std::string_view utf8);
bool IsUtf8(std::string_view s);

// Names that pass between the player and a system that speaks UTF-8 (file names, the
// environment). A name that cannot be converted keeps its bytes, so that it still reaches the
// same file: a CP932 name whose bytes are no character goes out as those bytes, and a name from
// the system that is no UTF-8, or holds a character CP932 lacks, comes in as its bytes.
std::string Cp932NameToUtf8(std::string_view sjis);
std::string Utf8NameToCp932(std::string_view utf8);

// A message of the system, written in the source as UTF-8, as the CP932 text the system speaks.
inline std::string Sjis(std::string_view utf8) { return Utf8ToCp932(utf8); }

}  // namespace wrenly::text
