// Letter case as code page 932 has it: ASCII letters change, double-byte characters never do.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::text {

std::string AsciiUpper(std::string_view s);
std::string AsciiLower(std::string_view s);
// Equal when upper-cased alike (the comparison of command words, keys and variable names).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace wrenly::text
