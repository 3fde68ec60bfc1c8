// Message boxes answered by a person at the terminal the player runs in.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace wrenly::headless {

// Shows the box (caption, text as UTF-8, buttons) on `out` and reads lines from `in` until one
// names a button, by its name or its first letter in any letter case. An empty line or the end
// of the input picks the box's first button, as Enter would. Returns an id:: answer.
int AskOnTerminal(std::istream& in, std::ostream& out, std::string_view text,
                  std::string_view caption, unsigned flags);

// Shows the input box (caption, prompt, the text as it stands) on `out` and reads one line of
// UTF-8 from `in`, as code page 932: an empty line keeps the text as it stands (Enter on the
// box), the end of the input is Cancel (nullopt).
std::optional<std::string> AskTextOnTerminal(std::istream& in, std::ostream& out,
                                             std::string_view caption, std::string_view prompt,
                                             std::string_view initial);

}  // namespace wrenly::headless
