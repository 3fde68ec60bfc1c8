// What every desktop's input box shares: the length of its line, and the answer of a box that
// no one could see.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::dialog_rules {

// The text cut to the input box's kInputBoxBytes, never inside a double-byte character.
std::string InputBoxLine(std::string_view cp932);

// The notice of an input box that no one could see (`why` in UTF-8): it is answered as Enter
// would answer it, OK with its text unchanged.
std::string UnshownInputBoxNotice(std::string_view why, std::string_view caption,
                                  std::string_view prompt, std::string_view initial);

}  // namespace wrenly::dialog_rules
