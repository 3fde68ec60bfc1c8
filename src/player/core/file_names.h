// File names as the image commands read them: the extension, and a name given another one.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::core {

// The text from the last "." of the file's own name, the dot included; empty when that name has
// none. Folders end at "/" and at a "\" that is a character of its own (never the second byte
// of a double-byte character such as 表 or ソ), on every system.
std::string_view Extension(std::string_view name);

// The name with its extension replaced by `extension`, or with it added when it has none.
std::string WithExtension(std::string_view name, std::string_view extension);

}  // namespace wrenly::core
