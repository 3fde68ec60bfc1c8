// The player's own window in Qt: the frameless window that drops the menu, the file dialog of the
// menu's commands, and the memo of the step display.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wrenly::qt {

struct WindowPlace {
  int left;
  int top;
  int width;
  int height;
};

// Shows the window at `place` and drops the menu of `captions` (code page 932) under it. The
// index picked; -1 when the menu closed without a pick or a stop was asked for.
int ShowPlayerMenu(const WindowPlace& place, const std::vector<std::string>& captions,
                   std::string_view title);

// The open-file dialog for "description|pattern;pattern"; the path in code page 932.
std::optional<std::string> AskOpenFile(std::string_view filter);

void ShowStepDisplay(const WindowPlace& place, int fontSize, std::string_view title);
void AppendStepLine(std::string_view line);
void EndStepDisplay(int width, int height);
// Every line of the memo in code page 932, each ended by a line feed.
std::string StepText();

}  // namespace wrenly::qt
