// Macro files written in UTF-8, as editors on Linux write them, converted on load.
#include "player/core/macro_text.h"

#include <algorithm>
#include <string_view>

#include "common/text/encoding.h"

namespace wrenly::core {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool ReadAsUtf8(std::string_view bytes, MacroEncoding encoding) {
  switch (encoding) {
    case MacroEncoding::Cp932:
      return false;
    case MacroEncoding::Utf8:
      return true;
    case MacroEncoding::Guess:
      break;
  }
  return bytes.starts_with(kByteOrderMark) || (!IsAscii(bytes) && text::IsUtf8(bytes));
}

// The line of a byte offset: every carriage return, and every line feed that does not follow one,
// ends a line before it.
int LineOf(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t pos = 0; pos < offset; ++pos) {
    if (text[pos] == '\r' || (text[pos] == '\n' && (pos == 0 || text[pos - 1] != '\r'))) ++line;
  }
  return line;
}

}  // namespace

std::optional<std::string> MacroText(std::string bytes, MacroEncoding encoding, int& badLine) {
  if (!ReadAsUtf8(bytes, encoding)) return bytes;
  std::string_view utf8(bytes);
  utf8 = utf8.substr(0, utf8.find('\x1a'));
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  text::ExactConversion converted = text::Utf8ToCp932Exactly(utf8);
  if (converted.failedAt != std::string_view::npos) {
    badLine = LineOf(utf8, converted.failedAt);
    return std::nullopt;
  }
  return std::move(converted.text);
}

}  // namespace wrenly::core
