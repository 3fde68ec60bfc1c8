// The texts of a message box as Qt shows them.
#include "platform/qt/box_text.h"

#include "common/text/encoding.h"

namespace wrenly::qt {

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::string BoxText(std::string_view cp932) {
  // A carriage return never occurs inside a two-byte character (trail bytes start at 0x40), so the
  // line breaks can be read after the conversion.
  std::string text = ReplaceAll(text::Cp932ToUtf8(cp932), "\r\n", "\n");
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

std::string BoxTitle(std::string_view cp932) {
  return ReplaceAll(text::Cp932ToUtf8(cp932), "[*]", "[*][*]");
}

}  // namespace wrenly::qt
