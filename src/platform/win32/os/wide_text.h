// Text at the edge of the Win32 API: code page 932 to and from the UTF-16 of the W functions.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::platform::win32 {

// A zero byte ends the text, as it would end the C string of an A function.
std::wstring WideFromSjis(std::string_view sjis);
// A character that code page 932 cannot hold becomes "?".
std::string SjisFromWide(std::wstring_view wide);

}  // namespace wrenly::platform::win32
