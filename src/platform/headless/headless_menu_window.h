// The headless desktop's own window: the menu it would show, traced item by item, picked by the
// desktop script; the file dialog answered by the script; the step display's lines traced.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_session.h"
#include "platform/headless/trace.h"
#include "platform/menu_window.h"

namespace wrenly::headless {

// What the simulated user does with the next menu shown.
struct MenuAction {
  enum class Kind { Caption, Key, Escape } kind = Kind::Escape;
  std::string text;  // code page 932: the caption to click, or the character typed
};

// The desktop script's menu actions and file-dialog answers, each used by one menu or dialog,
// in order. An answer without a path cancels the dialog.
struct MenuScript {
  std::vector<MenuAction> actions;
  std::vector<std::optional<std::string>> files;
};

class HeadlessMenuWindow final : public platform::MenuWindow {
 public:
  HeadlessMenuWindow(Trace& trace, HeadlessSession& session, MenuScript script)
      : trace_(trace), session_(session), script_(std::move(script)) {}

  void SetTitle(std::string_view) override {}
  // With no action left, the menu is dismissed, as Escape would.
  platform::MenuChoice ShowMenu(const platform::Rect& place,
                                const std::vector<std::string>& captions) override;
  // With no answer left, the dialog is cancelled.
  std::optional<std::string> AskOpenFile(std::string_view filter) override;
  void ShowStepDisplay(const platform::Rect& place, int fontSize) override;
  void AppendStepLine(std::string_view line) override;
  void EndStepDisplay(int width, int height) override;

 private:
  platform::MenuChoice Act(const MenuAction& action, const std::vector<std::string>& captions);

  Trace& trace_;
  HeadlessSession& session_;
  MenuScript script_;
  std::size_t nextAction_ = 0;
  std::size_t nextFile_ = 0;
};

}  // namespace wrenly::headless
