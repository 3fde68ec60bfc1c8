// The input box as a plain Win32 dialog, its template built in memory.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::platform::win32 {

enum class InputBoxEnd { Ok, Cancel, Closed, NotShown };

// Shows the modal box (caption, prompt, the line holding `initial` all selected, OK the default
// button, Cancel on Escape) in the middle of the screen and waits. Texts in code page 932; the
// line never grows beyond kInputBoxBytes of it. `line` is what OK gave. Closed: ended by the
// thread's stop timer (EndDialog with 0).
InputBoxEnd RunInputBox(std::string_view caption, std::string_view prompt, std::string_view initial,
                        std::string& line);

}  // namespace wrenly::platform::win32
