// The operating-system layer on Windows: INI profiles, files and folders, the program folder, the
// environment, the instance lock, console stop events, local time, the date locale and the
// terminal.
#pragma once

#include "platform/system.h"
#include "platform/win32/os/files_win32.h"
#include "platform/win32/os/programs_win32.h"
#include "platform/win32/os/win32_profiles.h"

namespace wrenly::platform::win32 {

// Paths are code page 932 with "\" as the separator, handed to the W functions as the
// characters they are, so a Shift-JIS name means the same file whatever the system's code page.
class Win32System : public System {
 public:
  Profiles& profiles() override { return profiles_; }
  Programs& programs() override { return programs_; }
  Files& files() override { return files_; }
  FileContents ReadFile(std::string_view path) override;
  WriteOutcome WriteFile(std::string_view path, std::string_view bytes) override;
  Staging StageFile(std::string_view path, std::string_view bytes) override;
  // The folder of the program's file, ending in "\".
  std::string ExecutableFolder() override;
  std::string ProgramFolder() override;
  std::string CurrentFolder() override;
  std::optional<std::string> EnvironmentVariable(std::string_view name) override;
  // True for a file, false for folders and missing names.
  bool FileExists(std::string_view path) override;
  // The user's locale.
  DateLocale UserDateLocale() override;
  void CatchStopRequests() override;
  const StopRequest& stopRequest() override;
  LocalDateTime LocalNow() override;
  // Standard input and standard error both consoles.
  bool TerminalAttended() override;
  // A read of a console or a pipe is cancelled by a stop, as the numbered files' reads are.
  std::unique_ptr<OpenFile> StandardInput() override;
  // Windows file systems match names without regard to letter case.
  bool PathsIgnoreCase() override { return true; }
  bool LockHeld(std::string_view name) override;
  std::unique_ptr<InstanceLock> TakeLock(std::string_view name) override;

 private:
  Win32Profiles profiles_;
  Win32Programs programs_;
  Win32Files files_;
};

}  // namespace wrenly::platform::win32
