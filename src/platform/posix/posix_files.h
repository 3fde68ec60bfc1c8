// Whole files read and replaced on POSIX. Names are the code page 932 bytes as they are: a Linux
// path is a byte string, so a file named in a macro is found by exactly those bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/system.h"

namespace wrenly::platform::posix {

// A missing file (or a missing folder on its way) gives exists=false; any other refusal gives
// read=false with the system's reason in code page 932. Regular files are read whole; pipes and
// character devices (/dev/null, /dev/stdin, a FIFO) as streams, to their end but at most 64 MB,
// so that a device that never ends cannot fill the memory. A FIFO that no one writes to reads as
// empty rather than waiting for a writer.
FileContents ReadWholeFile(const std::string& path);

// Writes `bytes` to a new file beside `path`, forces it to disk and renames it over `path`, so
// that the old or the new contents survive a crash, never a mixture. A replaced file keeps its
// permissions; a symbolic link stays a link and its target is replaced. False when any step fails,
// with the errno of that step in `error` when it is given. Without `sync` the data is not forced
// to the disk, which costs far more than the writing: a crash of the program still leaves the old
// or the new contents, a crash of the whole system may not.
bool ReplaceFileAtomically(const std::string& path, std::string_view bytes, int* error = nullptr,
                           bool sync = true);

bool IsRegularFile(const std::string& path);

// The system's text for an errno value, in code page 932.
std::string SystemErrorText(int error);

}  // namespace wrenly::platform::posix
