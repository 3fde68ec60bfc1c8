// The KEY command's arguments turned into key tokens.
#pragma once

#include <string>
#include <string_view>

#include "player/expr/error_report.h"
#include "player/expr/variable_table.h"

namespace wrenly::input {

// The key sequence of KEY's argument text: each argument (a quoted text or a parenthesised group
// as written, or a word; a variable's value in place of its name) is one token when it is a
// bracketed name, with or without "++"/"--", or a three-character key with "++"/"--" such as
// A++; otherwise each of its characters is a token, quotes, parentheses and blanks included.
// The tokens are joined with single blanks.
std::string KeySequenceOfArguments(std::string_view arguments, const expr::VariableTable& variables,
                                   bool varError, ErrorReport& errors);

}  // namespace wrenly::input
