// Qt's application object, started for the first dialog and ended by the player's shutdown.
#pragma once

#include <string>

namespace wrenly::qt {

// Starts Qt on the display named by DISPLAY unless it runs already. False, with the reason in
// `why`, when it cannot start; Qt itself would end the process in that case. The windows' class
// (WM_CLASS) is `program`'s name, by which window managers and task bars tell programs apart.
bool StartQt(std::string& why, const char* program = "wrenly");
void StopQt();

// Runs Qt's pending events, if it runs, at most once every few milliseconds.
void ProcessQtEvents();

}  // namespace wrenly::qt
