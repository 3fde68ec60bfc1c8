// Text at the edge of the Win32 API: code page 932 to and from the UTF-16 of the W functions.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::platform::win32 {

constexpr unsigned kShiftJis = 932;

// A zero byte ends the text, as it would end the C string of an A function.
std::wstring WideFromSjis(std::string_view sjis);
// A character that code page 932 cannot hold becomes "?".
std::string SjisFromWide(std::wstring_view wide);

// The same with another code page, for the few texts that the system reads and writes in its
// own (the bytes of INI files).
std::wstring WideFromBytes(std::string_view bytes, unsigned codePage);
std::string BytesFromWide(std::wstring_view wide, unsigned codePage);

}  // namespace wrenly::platform::win32
