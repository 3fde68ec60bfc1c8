// Shift-JIS (code page 932) texts measured, cut, searched and trimmed by characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wrenly::text {

// A text is a byte string; its first zero byte, if any, ends it for every routine here.
// Positions and counts are 1-based characters; a lead byte and its trail byte are one character.

// Lead bytes of code page 932 (0x81-0x9F, 0xE0-0xFC), whatever the process locale says.
constexpr bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The text up to its first zero byte.
std::string_view Visible(std::string_view s);

// Character-level routines; `pos` is a byte offset where a character begins.
bool jIsLeadByte(std::string_view s, std::size_t pos);
unsigned jCharCodeAt(std::string_view s, std::size_t pos);
bool jIsBlank(std::string_view s, std::size_t pos);
// Length in bytes (1 or 2) of the character at pos; 0 at the end of the text.
std::size_t jCharLength(std::string_view s, std::size_t pos);
bool jStartsWith(std::string_view s, std::string_view prefix);
struct CharSpan {
  int chars;
  std::size_t bytes;
};
// Up to n characters from the start (all when n is 0).
CharSpan jCharsToBytes(std::string_view s, int n);

// The longest head of the text that fits in `maxBytes` without cutting a double-byte character.
std::string_view jHeadBytes(std::string_view s, std::size_t maxBytes);

// Text-level routines.
std::string jCopy(std::string_view s, int start, int count);
int jLength(std::string_view s);
int jPos(std::string_view sub, std::string_view s);
std::string jTrim(std::string_view s);
// jTrim's answer as a view into s, found without walking the whole text.
std::string_view jTrimView(std::string_view s);
// The same for a text known to hold no zero byte (as Visible leaves it): no search for one.
std::string_view jTrimViewOfVisible(std::string_view visible);
std::string jUpperCase(std::string_view s);
unsigned jCharCode(std::string_view s);
std::string jPadRight(std::string_view s, int width);
std::string jPadLeft(std::string_view s, int width);
// The head before the first delimiter; s becomes the rest after it.
std::string jSplitAt(std::string& s, std::string_view delimiter);
// The same cut for a text and a delimiter that hold no zero byte (as Visible leaves them): the
// head and the new `s` are views into the old one, so cutting a whole text piece by piece takes
// one pass over it.
std::string_view jSplitAtView(std::string_view& s, std::string_view delimiter);
std::string jRepeat(std::string_view s, int n);
std::string jReplaceAll(std::string_view s, std::string_view find, std::string_view replacement);

}  // namespace wrenly::text
