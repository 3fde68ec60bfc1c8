// The text area's text as the bytes of a macro file.
#include "recorder/core/memo_text.h"

#include <cstdio>

#include "common/text/encoding.h"

namespace wrenly::recorder {
namespace {

// A line ends at CR LF, a lone CR or a lone LF, as a text area breaks it on any system.
template <typename OnBreak, typename OnByte>
void ForEachByte(std::string_view s, OnBreak onBreak, OnByte onByte) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      onBreak();
    } else {
      onByte(s[i]);
    }
  }
}

// The code point of the UTF-8 sequence at `pos`, or "?" when the bytes are no UTF-8.
std::string CharacterName(std::string_view utf8, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || pos + length > utf8.size()) return "?";
  unsigned code = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    code = (code << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3Fu);
  }
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", code);
  return name;
}

std::string Unsavable(std::string_view utf8, std::size_t pos) {
  int line = 1;
  ForEachByte(
      utf8.substr(0, pos), [&] { ++line; }, [](char) {});
  return std::to_string(line) + text::Sjis(" 行目の文字 ") + CharacterName(utf8, pos) +
         text::Sjis(" は Shift-JIS で保存できません。書き換えてから終了してください");
}

}  // namespace

MacroBytes MemoToMacro(std::string_view utf8) {
  const text::ExactConversion converted = text::Utf8ToCp932Exactly(utf8);
  if (converted.failedAt != std::string_view::npos)
    return {{}, Unsavable(utf8, converted.failedAt)};
  MacroBytes macro;
  macro.bytes.reserve(converted.text.size() + converted.text.size() / 8 + 2);
  // CR and LF are never the trail byte of a double-byte character, so bytes are looked at alone.
  ForEachByte(
      converted.text, [&] { macro.bytes += "\r\n"; }, [&](char c) { macro.bytes += c; });
  const char last = converted.text.empty() ? '\n' : converted.text.back();
  if (last != '\r' && last != '\n') macro.bytes += "\r\n";
  return macro;
}

}  // namespace wrenly::recorder
