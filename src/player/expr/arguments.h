// The lexical layer of lines and calls: arguments, quoted texts and parenthesised groups.
#pragma once

#include <string>
#include <string_view>

#include "player/expr/error_report.h"

namespace wrenly::expr {

// Cuts the first argument (a quoted text, a parenthesised group or a blank-delimited word) off
// the front of `text` and leaves the trimmed rest there. Unclosed quotes and groups are fatal.
std::string NextArgument(std::string& text, ErrorReport& errors);
// The same cut for a text that holds no zero byte (as text::Visible leaves it; the rest it
// leaves holds none either), without copies: the argument and the new `text` are views into the
// old one, so cutting a whole line takes time linear in its length.
std::string_view NextArgument(std::string_view& text, ErrorReport& errors);

// For a text just after an opening quote: the 1-based character position of the closing quote,
// 0 when it is not closed. Doubled quotes stand for one quote character.
int FindQuoteEnd(std::string_view text);

// For a text just after an opening "(": the 1-based character position of the matching ")",
// 0 when there is none. Quoted texts inside are passed over.
int FindCloseParen(std::string_view text);

// For a text that begins with a quote: the text it stands for (\n is a carriage return,
// doubled quotes are one quote). An unclosed quote is fatal.
std::string UnquoteText(std::string_view text, ErrorReport& errors);

}  // namespace wrenly::expr
