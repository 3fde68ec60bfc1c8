// The player's dialogs on X11: the Qt module's message boxes, or a notice on standard error and
// the box's default answer when the module cannot be loaded; the player's notices on standard
// error. A request to stop closes a box.
#pragma once

#include <utility>

#include "platform/dialog_rules/notices.h"
#include "platform/dialogs.h"
#include "platform/session.h"
#include "platform/x11/qt_module_loader.h"
#include "platform/x11/x11_display.h"

namespace wrenly::x11 {

class X11Dialogs : public platform::Dialogs {
 public:
  // `session` tells of requests to stop.
  X11Dialogs(X11Display& display, QtModuleLoader& qt, platform::Session& session,
             dialog_rules::Notices notices)
      : display_(display), qt_(qt), session_(session), notices_(std::move(notices)) {}

  // id::kNone, with the box closed or never shown, once a stop has been requested.
  int AskMessageBox(std::string_view text, std::string_view caption, unsigned flags) override;
  // On standard error: the terminal the player was started from, if any.
  void Notify(std::string_view text) override;
  // The Qt module's input box; without it, told on standard error and answered as Enter would.
  platform::TextAnswer AskText(std::string_view caption, std::string_view prompt,
                               std::string_view initial) override;

 private:
  int Unshown(std::string_view text, std::string_view caption, unsigned flags,
              const std::string& why);

  X11Display& display_;
  QtModuleLoader& qt_;
  platform::Session& session_;
  dialog_rules::Notices notices_;
};

}  // namespace wrenly::x11
