// Files opened for the player's numbered files, LOG and the file comparison.
#pragma once

#include <string>

#include "platform/files.h"

namespace wrenly::platform::posix {

// `path` is the kernel's (SystemPath). A folder is refused in every mode. Pipes and devices open
// without waiting for the other end: a FIFO without a writer reads as empty, and one without a
// reader cannot be opened for writing.
FileOpening OpenPosixFile(const std::string& path, FileMode mode);

}  // namespace wrenly::platform::posix
