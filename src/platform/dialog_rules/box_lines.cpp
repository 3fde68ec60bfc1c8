// Message-box texts as lines.
#include "platform/dialog_rules/box_lines.h"

#include "common/text/encoding.h"

namespace wrenly::dialog_rules {

// A carriage return never occurs inside a two-byte character (trail bytes start at 0x40), so the
// line breaks can be read after the conversion.
std::string BoxLines(std::string_view cp932) {
  const std::string utf8 = text::Cp932ToUtf8(cp932);
  std::string lines;
  lines.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '\r') {
      lines += utf8[i];
      continue;
    }
    lines += '\n';
    if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
  }
  return lines;
}

std::string TerminalLines(std::string_view cp932) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const std::string lines = BoxLines(cp932);
  std::string shown;
  shown.reserve(lines.size());
  for (const char c : lines) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && b != '\n' && b != '\t') {
      shown += {'\\', 'x', kDigits[b >> 4], kDigits[b & 0xF]};
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace wrenly::dialog_rules
