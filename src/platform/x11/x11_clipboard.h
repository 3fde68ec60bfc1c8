// The clipboard on X11: the CLIPBOARD selection, owned by a small process of its own so that the
// text is served at once whatever the player is doing, and stays after the player has ended.
#pragma once

#include <string>

#include "platform/clipboard.h"
#include "platform/dialog_rules/notices.h"
#include "platform/session.h"
#include "platform/x11/x11_display.h"
#include "platform/x11/x11_own_window.h"

namespace wrenly::x11 {

// The owner's program, beside the player or in the installed helpers' folder.
inline constexpr const char* kClipboardOwnerName = "wrenly-clipboard";

class X11Clipboard : public platform::Clipboard {
 public:
  X11Clipboard(X11Display& display, OwnWindow& window, platform::Session& session,
               std::string ownerPath, dialog_rules::Notices notices);

  // Starts the owner with the text in UTF-8 and returns once it owns CLIPBOARD and PRIMARY, or
  // has failed (told on standard error).
  void SetText(std::string_view text) override;
  // UTF8_STRING, else STRING, read from whoever owns CLIPBOARD, in increments when it sends them
  // so; empty when no one owns it, it has no text, or the owner stays silent for a second.
  std::string Text() override;

 private:
  std::string Convert(Atom target, bool& refused);
  bool ReadIncrements(Atom property, std::string& bytes);

  X11Display& display_;
  OwnWindow& window_;
  platform::Session& session_;
  std::string ownerPath_;  // as the kernel names it
  dialog_rules::Notices notices_;
};

}  // namespace wrenly::x11
