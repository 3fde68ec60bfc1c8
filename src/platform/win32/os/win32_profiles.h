// INI files through the system's own profile functions (GetPrivateProfileStringW,
// WritePrivateProfileStringW), with all their rules: names without regard to letter case, the
// first match wins, values trimmed and without one pair of enclosing quotes, and a file name
// without a folder taken from the Windows folder.
#pragma once

#include "platform/system.h"

namespace wrenly::platform::win32 {

// The code page in which texts go to the profile functions. They read and write the bytes of a
// file in the system's ANSI code page, so a text converted through that same page arrives in the
// file as the bytes it was: on a Japanese system (page 932) that is page 932 itself; on a system
// whose page is a single-byte one that keeps every byte (1252 and its kind), a Shift-JIS file
// keeps its bytes exactly as well, though its names are then compared by that page's letter
// case. Any other page (a multi-byte one, UTF-8) cannot carry the bytes, so the texts go as the
// characters they are, through page 932.
unsigned ProfileCodePage();

class Win32Profiles : public Profiles {
 public:
  // nullopt when the file, the section or the key is absent; an empty value is "".
  std::optional<std::string> Read(std::string_view path, std::string_view section,
                                  std::string_view key) override;
  // Also refused when the section, key or value holds a line break: written, it would become
  // lines of its own (other keys or sections) instead of the one value asked for. The profile
  // function changes a copy of the file, which then replaces it whole (a ReplacementFile).
  WriteOutcome Write(std::string_view path, std::string_view section, std::string_view key,
                     std::string_view value) override;
};

}  // namespace wrenly::platform::win32
