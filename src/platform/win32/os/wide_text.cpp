// The conversions name code page 932 itself, never the system's code page, so that the program
// reads and shows the same texts on a system set to another language.
#include "platform/win32/os/wide_text.h"

#include <windows.h>

#include "common/text/sjis.h"

namespace wrenly::platform::win32 {

namespace {

constexpr unsigned kShiftJis = 932;

}  // namespace

std::wstring WideFromSjis(std::string_view sjis) {
  const std::string_view visible = text::Visible(sjis);
  if (visible.empty()) return {};
  const int bytes = static_cast<int>(visible.size());
  const int length = MultiByteToWideChar(kShiftJis, 0, visible.data(), bytes, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(kShiftJis, 0, visible.data(), bytes, wide.data(), length);
  return wide;
}

std::string SjisFromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int units = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(kShiftJis, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
  std::string sjis(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(kShiftJis, 0, wide.data(), units, sjis.data(), length, nullptr, nullptr);
  return sjis;
}

}  // namespace wrenly::platform::win32
