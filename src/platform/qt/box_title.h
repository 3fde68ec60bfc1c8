// A message box's caption as the title of a Qt window.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::qt {

// A code-page-932 caption as a UTF-8 window title that Qt shows as written: Qt reads "[*]" in a
// title as the place of a modified-marker and drops it unless it is doubled.
std::string BoxTitle(std::string_view cp932);

}  // namespace wrenly::qt
