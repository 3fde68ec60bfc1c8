// A modal Qt message box with the buttons and answers of the Windows flags.
#pragma once

#include <string>

namespace wrenly::qt {

// Shows the box (Qt must run) and waits for a button; returns its id:: answer, or 0 when the box
// went away without one (closed by a request to stop, say).
int RunMessageBox(const std::string& text_utf8, const std::string& title_utf8, unsigned flags);

}  // namespace wrenly::qt
