// Whole files read with the Win32 W functions. Names are code page 932 converted to UTF-16 as a
// whole, so a "\" that is the trail byte of a character (表, ソ) stays part of that character
// and never separates folders. A name too long for the system's plain form is handed to it in
// its long form ("\\?\"), so a file deep in folders is read as any other.
#pragma once

#include <string>
#include <string_view>

#include "platform/system.h"

namespace wrenly::platform::win32 {

// A missing file or folder on its way (or a name no file can have) gives exists=false; any other
// refusal, a folder included, gives read=false with the system's reason in code page 932. Files
// on disk are read whole; pipes and character devices (NUL, a named pipe) as streams to their
// end, but at most 64 MB, so that one that never ends cannot fill the memory.
FileContents ReadWholeFile(std::string_view path);

// The name as the W functions take it: a name from MAX_PATH - 12 characters on (the limit of a
// folder's name) in its long form "\\?\", which takes a full path.
std::wstring FileSystemName(std::string_view path);

// Does the error mean that no file of that name can be found (as opposed to one refused)?
bool MeansAbsent(unsigned long error);

// Writes `bytes` to a new file beside `path` and flushes it, to be moved over `path` by the
// caller (a ReplacementFile).
Staging StageWholeFile(std::string_view path, std::string_view bytes);

// Writes `bytes` to a new file beside `path`, flushes it and moves it over `path`, written
// through, so that a crash of the program or of the system leaves the old or the new contents,
// never a mixture.
WriteOutcome ReplaceWholeFile(std::string_view path, std::string_view bytes);

// A file, not a folder.
bool IsRegularFile(std::string_view path);

// The folder of the running program, ending in "\"; ".\" when the system cannot tell.
std::string ExecutableFolder();

// The system's text for an error code, in the user's language, in code page 932.
std::string SystemErrorText(unsigned long error);

}  // namespace wrenly::platform::win32
