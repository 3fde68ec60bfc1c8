// A modal Qt input box: a caption, a prompt, one line of text.
#pragma once

#include <optional>
#include <string>

namespace wrenly::qt {

// Shows the box (Qt must run) with the line holding `initial_utf8`, all of it selected, and
// waits; the line takes no more than its length in code page 932 allows. The line as UTF-8 for
// OK, nullopt for Cancel, Escape, closing, or a request to stop (`stopped` then).
std::optional<std::string> RunInputBox(const std::string& title_utf8,
                                       const std::string& prompt_utf8,
                                       const std::string& initial_utf8, bool& stopped);

}  // namespace wrenly::qt
