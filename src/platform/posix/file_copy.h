// Copies and moves of files with the outcomes of the Windows calls that macros rely on.
#pragma once

#include <string>

#include "platform/files.h"

namespace wrenly::platform::posix {

// Paths are the kernel's (SystemPath). The copy is written beside the destination and renamed
// into place (both forced to the disk), with the source's permissions and modification time, so a
// failure (a full disk) leaves no partial file. A folder is neither copied nor overwritten.
// OntoItself when the destination is the source itself (the same file under any name) and may be
// overwritten.
CopyOutcome CopyPosixFile(const std::string& from, const std::string& to, bool overwrite);

// `to` becomes a hard link of `from`, or a copy of it where the file system has no links (see
// Files::LinkOver).
bool LinkOrCopyPosixFile(const std::string& from, const std::string& to);

// Never replaces an existing `to`. A file moves to another file system as a copy and a delete;
// a folder only within its own.
bool MovePosixFile(const std::string& from, const std::string& to);

}  // namespace wrenly::platform::posix
