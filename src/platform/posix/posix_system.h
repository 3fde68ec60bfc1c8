// The operating-system layer on POSIX: INI profiles, files and folders, the program folder, the
// environment, the instance lock, stop signals, local time and the terminal.
#pragma once

#include "platform/posix/files_posix.h"
#include "platform/posix/ini_profile.h"
#include "platform/posix/programs_posix.h"
#include "platform/system.h"

namespace wrenly::platform::posix {

// Names go to the kernel as SystemPath makes them (UTF-8, "\" as "/") and come back through
// NameFromSystem.
class PosixSystem : public System {
 public:
  Profiles& profiles() override { return profiles_; }
  Programs& programs() override { return programs_; }
  Files& files() override { return files_; }
  FileContents ReadFile(std::string_view path) override;
  WriteOutcome WriteFile(std::string_view path, std::string_view bytes) override;
  Staging StageFile(std::string_view path, std::string_view bytes) override;
  // The folder of /proc/self/exe, ending in "/".
  std::string ExecutableFolder() override;
  // Decided once, at its first use (program_folder.h).
  std::string ProgramFolder() override;
  std::string CurrentFolder() override;
  std::optional<std::string> EnvironmentVariable(std::string_view name) override;
  // True for a regular file (a link to one included), false for folders and the rest.
  bool FileExists(std::string_view path) override;
  // Linux file systems tell letter cases apart.
  DateLocale UserDateLocale() override;
  void CatchStopRequests() override;
  const StopRequest& stopRequest() override;
  LocalDateTime LocalNow() override;
  bool TerminalAttended() override;
  std::unique_ptr<OpenFile> StandardInput() override;
  bool PathsIgnoreCase() override { return false; }
  bool LockHeld(std::string_view name) override;
  std::unique_ptr<InstanceLock> TakeLock(std::string_view name) override;

 private:
  IniProfiles profiles_;
  PosixPrograms programs_;
  PosixFiles files_;
  std::string programFolder_;
};

}  // namespace wrenly::platform::posix
