// Opening the Windows desktop.
#include "platform/win32/desktop/win32_desktop.h"

#include "platform/dialog_rules/notices.h"
#include "platform/native_desktop.h"
#include "platform/win32/os/console_stops.h"

namespace wrenly::platform::win32 {

Win32Desktop::Win32Desktop(System& system)
    : system_(system),
      clock_(system_),
      session_(system_.stopRequest()),
      dialogs_(session_, dialog_rules::NoticesOnStandardError()),
      windows_(clock_),
      clipboard_(clock_),
      menuWindow_(session_),
      resident_(session_, ConsoleStopEvent()) {}

}  // namespace wrenly::platform::win32

namespace wrenly::platform {

// A Windows session always has its desktop.
std::unique_ptr<Desktop> OpenNativeDesktop(System& system, NoNativeDesktop&) {
  return std::make_unique<win32::Win32Desktop>(system);
}

}  // namespace wrenly::platform
