// The player's own window on X11, shown by the Qt module: the menu, the file dialog, the step
// display. Without the module the menu cannot be shown: a notice says why and it counts as
// dismissed.
#pragma once

#include <string>
#include <utility>

#include "platform/dialog_rules/notices.h"
#include "platform/menu_window.h"
#include "platform/session.h"
#include "platform/top_windows.h"
#include "platform/x11/qt_module_loader.h"
#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

class X11MenuWindow final : public platform::MenuWindow {
 public:
  // `windows` gives the keyboard back to the window the user came from once an item is picked.
  X11MenuWindow(X11Display& display, QtModuleLoader& qt, platform::Session& session,
                platform::TopWindows& windows, dialog_rules::Notices notices)
      : display_(display),
        qt_(qt),
        session_(session),
        windows_(windows),
        notices_(std::move(notices)) {}

  void SetTitle(std::string_view title) override { title_ = title; }
  platform::MenuChoice ShowMenu(const platform::Rect& place,
                                const std::vector<std::string>& captions) override;
  std::optional<std::string> AskOpenFile(std::string_view filter) override;
  void ShowStepDisplay(const platform::Rect& place, int fontSize) override;
  void AppendStepLine(std::string_view line) override;
  void EndStepDisplay(int width, int height) override;

 private:
  // The module with the stop check handed over; nullptr after a notice when it cannot load.
  const qt::ModuleTable* Module(std::string_view what);
  bool WaitUntilPickingKeysAreUp();

  X11Display& display_;
  QtModuleLoader& qt_;
  platform::Session& session_;
  platform::TopWindows& windows_;
  dialog_rules::Notices notices_;
  std::string title_;
  bool stepShown_ = false;
};

}  // namespace wrenly::x11
