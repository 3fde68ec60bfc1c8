// The wildcards of a directory search, matched by Shift-JIS characters.
#pragma once

#include <string_view>

namespace wrenly::platform::posix {

// Does `name` match `pattern`, where "*" stands for any run of characters and "?" for one
// character? Letter case counts, as it does in the names of Linux files. As in the directory
// search of Windows, a pattern that ends in ".*" also matches the name without that part, so
// "*.*" matches every name and "a.*" matches "a".
bool MatchesWildcard(std::string_view pattern, std::string_view name);

bool HasWildcard(std::string_view pattern);

}  // namespace wrenly::platform::posix
