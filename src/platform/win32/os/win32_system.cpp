// The system services on Windows, each delegated to the file of its concern.
#include "platform/win32/os/win32_system.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/native_system.h"
#include "platform/win32/os/console_stops.h"
#include "platform/win32/os/date_locale_win32.h"
#include "platform/win32/os/instance_lock_win32.h"
#include "platform/win32/os/local_time.h"
#include "platform/win32/os/wide_text.h"
#include "platform/win32/os/win32_files.h"
#include "platform/win32/os/win32_open_file.h"

namespace wrenly::platform::win32 {

namespace {

bool IsConsole(DWORD stream) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(stream), &mode) != FALSE;
}

}  // namespace

FileContents Win32System::ReadFile(std::string_view path) { return ReadWholeFile(path); }

WriteOutcome Win32System::WriteFile(std::string_view path, std::string_view bytes) {
  return ReplaceWholeFile(path, bytes);
}

Staging Win32System::StageFile(std::string_view path, std::string_view bytes) {
  return StageWholeFile(path, bytes);
}

std::string Win32System::ExecutableFolder() { return win32::ExecutableFolder(); }

// Every Windows copy is one of its own: its files lie beside the program.
std::string Win32System::ProgramFolder() { return ExecutableFolder(); }

// The buffer grows until the whole name fits.
std::string Win32System::CurrentFolder() {
  std::wstring folder(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
    if (length == 0) return {};
    if (length < folder.size()) {
      folder.resize(length);
      return SjisFromWide(folder);
    }
    folder.resize(length);
  }
}

// The whole value, however long: the buffer grows to the size the system asks for.
std::optional<std::string> Win32System::EnvironmentVariable(std::string_view name) {
  const std::wstring wideName = WideFromSjis(name);
  std::wstring value(256, L'\0');
  while (true) {
    SetLastError(ERROR_SUCCESS);
    const DWORD length =
        GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    if (length < value.size()) {
      value.resize(length);
      return SjisFromWide(value);
    }
    value.resize(length);
  }
}

bool Win32System::FileExists(std::string_view path) { return IsRegularFile(path); }

DateLocale Win32System::UserDateLocale() { return ReadDateLocale(LOCALE_NAME_USER_DEFAULT); }

void Win32System::CatchStopRequests() { CatchConsoleStops(); }

const StopRequest& Win32System::stopRequest() { return ConsoleStopRequest(); }

LocalDateTime Win32System::LocalNow() { return win32::LocalNow(); }

bool Win32System::TerminalAttended() {
  return IsConsole(STD_INPUT_HANDLE) && IsConsole(STD_ERROR_HANDLE);
}

std::unique_ptr<OpenFile> Win32System::StandardInput() { return OpenStandardInput(); }

bool Win32System::LockHeld(std::string_view name) { return MutexHeld(name); }

std::unique_ptr<InstanceLock> Win32System::TakeLock(std::string_view name) {
  return TakeMutex(name);
}

}  // namespace wrenly::platform::win32

namespace wrenly::platform {

// The C runtime would write every "\n" of the trace and the notices as "\r\n"; in binary mode
// standard output and error carry the same bytes as on Linux, which the macro tests compare.
std::unique_ptr<System> MakeNativeSystem() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return std::make_unique<win32::Win32System>();
}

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
