// The texts of a message box as Qt shows them: UTF-8, line breaks, a title taken literally.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::qt {

// A code-page-932 text as UTF-8 with every carriage return, alone or before a line feed, made the
// line feed that Qt breaks lines at.
std::string BoxText(std::string_view cp932);

// A code-page-932 caption as a UTF-8 window title that Qt shows as written: Qt reads "[*]" in a
// title as the place of a modified-marker and drops it unless it is doubled.
std::string BoxTitle(std::string_view cp932);

}  // namespace wrenly::qt
