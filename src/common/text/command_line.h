// Splitting a command line into words as Windows splits the command line of a program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wrenly::text {

// The words of a code page 932 command line. The first word, the program, ends at the first
// blank or tab outside double quotes, and its quotes are dropped. In the others a double quote
// groups blanks into a word, "" inside quotes is a quote, 2n backslashes before a quote are n
// backslashes and the quote counts, 2n+1 backslashes are n and a quote of the word; any other
// backslash is itself. The second byte of a double-byte character is never a backslash.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace wrenly::text
