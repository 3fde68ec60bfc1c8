// Message boxes answered by a person at the terminal the player runs in.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

namespace wrenly::headless {

// Shows the box (caption, text as UTF-8, buttons) on `out` and reads lines from `in` until one
// names a button, by its name or its first letter in any letter case. An empty line or the end
// of the input picks the box's first button, as Enter would. Returns an id:: answer.
int AskOnTerminal(std::istream& in, std::ostream& out, std::string_view text,
                  std::string_view caption, unsigned flags);

}  // namespace wrenly::headless
