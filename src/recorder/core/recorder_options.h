// The recorder's options from its INI file, the window's place worked out from them, and the
// place written back when the recorder ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace wrenly::recorder {

inline constexpr std::string_view kOptionsFileName = "Scribbet.INI";

struct RecorderOptions {
  platform::Rect window;  // outer rectangle on the screen
  // How often new lines are shown, in milliseconds; recording itself does not wait for it.
  int interval = 10;
  std::string menuFile = "Wrenly.MNU";  // in the program folder
  bool selfClick = false;
  int backups = 0;       // 0 to 99
  int toolDelay = 1000;  // milliseconds before the colour and title tools look
};

// Reads the section "Options" of `path`; an absent key or one that is no number keeps its default.
RecorderOptions ReadRecorderOptions(platform::Profiles& profiles, std::string_view path,
                                    platform::Size screen);

// The window's place and size, written so that a place counted from the screen's far edge stays
// counted from it.
platform::WriteOutcome WriteWindowGeometry(platform::Profiles& profiles, std::string_view path,
                                           const platform::Rect& window, platform::Size screen);

}  // namespace wrenly::recorder
