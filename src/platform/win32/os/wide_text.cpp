// The conversions name code page 932 itself, never the system's code page, so that the program
// reads and shows the same texts on a system set to another language.
#include "platform/win32/os/wide_text.h"

#include <windows.h>

#include "common/text/sjis.h"

namespace wrenly::platform::win32 {

std::wstring WideFromBytes(std::string_view bytes, unsigned codePage) {
  const std::string_view visible = text::Visible(bytes);
  if (visible.empty()) return {};
  const int count = static_cast<int>(visible.size());
  const int length = MultiByteToWideChar(codePage, 0, visible.data(), count, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, visible.data(), count, wide.data(), length);
  return wide;
}

std::string BytesFromWide(std::wstring_view wide, unsigned codePage) {
  if (wide.empty()) return {};
  const int units = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(codePage, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), units, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

std::wstring WideFromSjis(std::string_view sjis) { return WideFromBytes(sjis, kShiftJis); }

std::string SjisFromWide(std::wstring_view wide) { return BytesFromWide(wide, kShiftJis); }

}  // namespace wrenly::platform::win32
