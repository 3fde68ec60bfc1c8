// One desktop: every service through which the player touches the user's session.
#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/menu_window.h"
#include "platform/programs.h"
#include "platform/resident.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/text_entry.h"
#include "platform/top_windows.h"

namespace wrenly::platform {

class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual Clock& clock() = 0;
  virtual Input& input() = 0;
  virtual Dialogs& dialogs() = 0;
  virtual Session& session() = 0;
  virtual System& system() = 0;
  virtual TopWindows& windows() = 0;
  virtual Screen& screen() = 0;
  virtual Clipboard& clipboard() = 0;
  virtual Programs& programs() = 0;
  virtual TextEntry& textEntry() = 0;
  virtual Sound& sound() = 0;
  // The player's own window: the menu, its file dialog, the step display.
  virtual MenuWindow& menuWindow() = 0;
  // Hotkeys, the tray icon and the joysticks.
  virtual Resident& resident() = 0;
};

}  // namespace wrenly::platform
