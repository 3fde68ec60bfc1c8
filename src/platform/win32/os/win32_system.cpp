// SKELETON: the Win32 OS layer is being written; these answers only let the build link.
#include "platform/win32/os/win32_system.h"

#include <windows.h>

#include "platform/native_system.h"
#include "platform/win32/os/wide_text.h"

namespace wrenly::platform::win32 {

namespace {

class NoProfiles : public Profiles {
 public:
  std::optional<std::string> Read(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
  bool Write(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return false;
  }
};

NoProfiles noProfiles;
StopRequest stop;

}  // namespace

Profiles& Win32System::profiles() { return noProfiles; }
FileContents Win32System::ReadFile(std::string_view) { return {}; }
std::string Win32System::WriteFile(std::string_view, std::string_view) { return "not written"; }
std::string Win32System::ProgramFolder() { return ".\\"; }
bool Win32System::FileExists(std::string_view) { return false; }
DateLocale Win32System::UserDateLocale() { return {}; }
void Win32System::CatchStopRequests() {}
const StopRequest& Win32System::stopRequest() { return stop; }
LocalDateTime Win32System::LocalNow() { return {}; }
bool Win32System::TerminalAttended() { return false; }
bool Win32System::LockHeld(std::string_view) { return false; }
std::unique_ptr<InstanceLock> Win32System::TakeLock(std::string_view) { return nullptr; }

}  // namespace wrenly::platform::win32

namespace wrenly::platform {

std::unique_ptr<System> MakeNativeSystem() { return std::make_unique<win32::Win32System>(); }

// The arguments as the user typed them, split by the system's rules, whatever the system's code
// page.
std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(win32::SjisFromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace wrenly::platform
