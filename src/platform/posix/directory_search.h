// The directory search behind fileexists and getfilesize.
#pragma once

#include <optional>
#include <string_view>

#include "platform/files.h"

namespace wrenly::platform::posix {

// The first entry that `pattern` (code page 932) finds. Without wildcards that is the entry of
// that name. With them, the last part of the pattern is matched against every entry of its
// folder, "." and ".." included as the kernel lists them, and the first is the one whose name
// sorts first by bytes: the kernel lists a folder in no fixed order, and the answer must not
// change from one run to the next. A link counts as what it points to.
std::optional<DirectoryEntry> FindFirstEntry(std::string_view pattern);

}  // namespace wrenly::platform::posix
