// File names as the commands read them: the extension, the name without its folders, and a name
// given another extension.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::core {

// The text from the last "." of the file's own name, the dot included; empty when that name has
// none. Folders end at "/" and at a "\" that is a character of its own (never the second byte
// of a double-byte character such as 表 or ソ), on every system.
std::string_view Extension(std::string_view name);

// The file's own name, without its folders (found as Extension finds them).
std::string_view FileNameOf(std::string_view path);

// The name with its extension replaced by `extension`, or with it added when it has none.
std::string WithExtension(std::string_view name, std::string_view extension);

}  // namespace wrenly::core
