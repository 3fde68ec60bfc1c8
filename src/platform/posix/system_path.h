// Names between the player and Linux: the player's are code page 932 with "\" or "/" between
// folders, the kernel's are UTF-8 with "/".
#pragma once

#include <string>
#include <string_view>

namespace wrenly::platform::posix {

// The name the kernel is given: every "\" that is a character of its own (not the trail byte of
// a character such as 表) becomes "/", and the text becomes UTF-8; bytes that are no character
// of code page 932 pass as they are. A zero byte ends the name, as it ends a C string.
std::string SystemPath(std::string_view cp932);

// A name or a value from the kernel in code page 932; one that is no UTF-8, or holds a
// character that code page 932 lacks, keeps its bytes.
std::string NameFromSystem(std::string_view bytes);

}  // namespace wrenly::platform::posix
