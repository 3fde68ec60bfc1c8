// Resident mode's icon in the tray of the desktop.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::qt {

// Told of a right click on the icon.
using TrayClick = void (*)(void* context);

// Shows the icon with the tip `tip_cp932` (Qt must run). False, with the reason in `why`, when no
// tray hosts icons on the display.
bool ShowTrayIcon(std::string_view tip_cp932, TrayClick onRightClick, void* context,
                  std::string& why);
void SetTrayTip(std::string_view tip_cp932);
// Safe without an icon.
void RemoveTrayIcon();

}  // namespace wrenly::qt
