// The player's own window: the menu it drops beside the pointer in menu-window mode, the file
// dialog of the menu's switch and edit commands, and the memo of the step display.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace wrenly::platform {

// How the menu closed.
enum class MenuOutcome {
  Picked,     // the user chose an item
  Dismissed,  // Escape, or a click outside the menu: the player ends with exit code 0
  Stopped,    // someone outside asked the player to stop (Session::StopRequested)
};

struct MenuChoice {
  MenuOutcome outcome = MenuOutcome::Dismissed;
  int item = -1;  // with Picked: the index of the chosen caption
};

class MenuWindow {
 public:
  virtual ~MenuWindow() = default;
  // The window's title (code page 932), shown when the window has a frame.
  virtual void SetTitle(std::string_view title) = 0;
  // Shows the small borderless window at `place` (screen pixels), on top, and drops its menu at
  // once, holding `captions` (code page 932) in order. A typed character picks the first item
  // whose caption begins with it. Waits until the menu closes; like every wait of the player,
  // it ends when a stop is requested. The window stays where it is afterwards.
  virtual MenuChoice ShowMenu(const Rect& place, const std::vector<std::string>& captions) = 0;
  // The file-open dialog. `filter` is "description|pattern;pattern" (code page 932). The chosen
  // path in code page 932; nullopt when the dialog was cancelled or a stop was requested.
  virtual std::optional<std::string> AskOpenFile(std::string_view filter) = 0;
  // The step display: the window becomes a memo at `place`, stays on top, can be resized, and
  // keeps every line appended to it. `fontSize` is in points.
  virtual void ShowStepDisplay(const Rect& place, int fontSize) = 0;
  // One more line (code page 932) at the end of the memo, shown at once.
  virtual void AppendStepLine(std::string_view line) = 0;
  // The step display ends: the window is borderless again, `width` × `height` where it stands,
  // and no longer on top. The memo keeps its lines for a later display.
  virtual void EndStepDisplay(int width, int height) = 0;
};

}  // namespace wrenly::platform
