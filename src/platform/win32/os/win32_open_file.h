// Files opened for the player's numbered files, LOG and the file comparison, with CreateFileW.
#pragma once

#include <memory>
#include <string_view>

#include "platform/files.h"

namespace wrenly::platform::win32 {

// Others may go on reading and writing the file while it is open, as with a log that another
// program shows.
FileOpening OpenWin32File(std::string_view path, FileMode mode);

// Standard input, through a handle of its own. A read of a console or a pipe that waits is
// cancelled by a stop request.
std::unique_ptr<OpenFile> OpenStandardInput();

}  // namespace wrenly::platform::win32
