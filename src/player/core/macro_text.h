// The text of a macro file: code page 932 as the loader reads it, whatever the file was written
// in.
#pragma once

#include <optional>
#include <string>

namespace wrenly::core {

enum class MacroEncoding {
  Guess,  // UTF-8 when the file starts with its byte-order mark, or when it is valid UTF-8 and
          // holds bytes beyond ASCII; code page 932 otherwise
  Cp932,
  Utf8,
};

// The file's bytes as code page 932 text; UTF-8 is converted and loses its byte-order mark.
// nullopt when a character cannot be converted (none of code page 932, or no UTF-8 at all where
// UTF-8 is forced): `badLine` is then its line, counted from 1 as the loader cuts lines. What
// follows a Ctrl-Z is never read, so it is not converted either.
std::optional<std::string> MacroText(std::string bytes, MacroEncoding encoding, int& badLine);

}  // namespace wrenly::core
