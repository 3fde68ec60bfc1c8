// The player's dialogs on Windows: MessageBoxW with the language's flags, which are Windows' own,
// closed by a request to stop; the player's notices on standard error.
#pragma once

#include <utility>

#include "platform/dialog_rules/notices.h"
#include "platform/dialogs.h"
#include "platform/session.h"

namespace wrenly::platform::win32 {

class Win32Dialogs final : public Dialogs {
 public:
  // `session` tells of requests to stop.
  Win32Dialogs(Session& session, dialog_rules::Notices notices)
      : session_(session), notices_(std::move(notices)) {}

  // id::kNone, with the box closed or never shown, once a stop has been requested. A box that
  // cannot be shown at all is told on standard error and given the answer Enter would pick.
  int AskMessageBox(std::string_view text, std::string_view caption, unsigned flags) override;
  // On standard error: the console the player was started from, if any.
  void Notify(std::string_view text) override;
  // A dialog of the system's own controls; closed like a box by a request to stop. One that
  // cannot be shown is told on standard error and answered as Enter would.
  TextAnswer AskText(std::string_view caption, std::string_view prompt,
                     std::string_view initial) override;

 private:
  Session& session_;
  dialog_rules::Notices notices_;
};

}  // namespace wrenly::platform::win32
