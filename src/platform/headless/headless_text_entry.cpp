// The simulated clipboard, text entry and beep.
#include "platform/headless/headless_text_entry.h"

#include <algorithm>
#include <cstdio>

#include "common/text/sjis.h"

namespace wrenly::headless {

namespace {

std::string CharCode(unsigned code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%02x", code);
  return buffer;
}

bool SentAsImeChar(platform::CharMessages messages, std::size_t bytes) {
  switch (messages) {
    case platform::CharMessages::ByWidth:
      return bytes == 2;
    case platform::CharMessages::Char:
      return false;
    case platform::CharMessages::ImeChar:
      return true;
  }
  return false;
}

}  // namespace

void HeadlessClipboard::SetText(std::string_view text) {
  text_ = std::string(text::Visible(text));
  trace_.Write("clipboard set " + trace_.Quote(text_));
}

std::string HeadlessClipboard::Text() {
  trace_.Write("clipboard read " + trace_.Quote(text_));
  return text_;
}

platform::Point HeadlessTextEntry::CaretPosition() {
  const auto rect = windows_.WindowRect(windows_.Foreground());
  return rect ? platform::Point{rect->left, rect->top} : platform::Point{};
}

void HeadlessTextEntry::SetImeOpen(bool open) {
  imeOpen_ = open;
  trace_.Write(open ? "ime open" : "ime closed");
}

std::string HeadlessTextEntry::WindowAt(platform::Point at) {
  const platform::WindowId window = windows_.WindowAt(at);
  return window == platform::kNoWindow ? "none" : trace_.Quote(windows_.Title(window));
}

void HeadlessTextEntry::SendCharacters(platform::Point at, std::string_view text,
                                       platform::CharMessages messages) {
  const std::string target = " to " + WindowAt(at);
  text = text::Visible(text);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = std::min(text::jCharLength(text, pos), text.size() - pos);
    const std::string_view character = text.substr(pos, length);
    const char* message = SentAsImeChar(messages, length) ? "ime-char " : "char ";
    trace_.Write("send " + std::string(message) + CharCode(text::jCharCode(character)) + " " +
                 trace_.Quote(character) + target);
    pos += length;
  }
}

void HeadlessTextEntry::PasteAt(platform::Point at) { trace_.Write("paste to " + WindowAt(at)); }

void HeadlessSound::StartBeep(std::uint32_t hertz, std::uint32_t ms) {
  trace_.Write("beep " + std::to_string(hertz) + " " + std::to_string(ms));
}

}  // namespace wrenly::headless
