// Files opened for the player's numbered files, LOG and the file comparison.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace wrenly::platform::posix {

// `path` is the kernel's (SystemPath). A folder is refused in every mode. Pipes and devices open
// without waiting for the other end: a FIFO without a writer reads as empty, and one without a
// reader cannot be opened for writing.
FileOpening OpenPosixFile(const std::string& path, FileMode mode);

// Standard input, through a descriptor of its own that shares its reading position. It may block
// (a terminal, which must not be made non-blocking under the shell that shares it): each read
// first waits until there is something to read, a wait that a stop request ends.
std::unique_ptr<OpenFile> OpenStandardInput();

}  // namespace wrenly::platform::posix
