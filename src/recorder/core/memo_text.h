// The text area's text as the bytes of a macro file.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::recorder {

struct MacroBytes {
  std::string bytes;  // code page 932, every line ended by CR LF
  std::string error;  // code page 932; not empty when a character cannot be saved
};

// The lines of the text in order, each ended by CR LF; a line break at the very end starts no
// further line. A character that code page 932 cannot hold makes it an error naming the
// character and its line, so that nothing is saved with it silently changed.
MacroBytes MemoToMacro(std::string_view utf8);

}  // namespace wrenly::recorder
