// The operating-system layer on POSIX: INI profiles, whole files, the program folder, the instance
// lock, stop signals, local time and the terminal.
#pragma once

#include "platform/posix/ini_profile.h"
#include "platform/posix/programs_posix.h"
#include "platform/system.h"

namespace wrenly::platform::posix {

// Paths are code page 932 bytes passed to the kernel unchanged: Linux names are bytes, so a
// name keeps exactly the bytes a macro gave it. The separator is "/".
class PosixSystem : public System {
 public:
  Profiles& profiles() override { return profiles_; }
  Programs& programs() override { return programs_; }
  FileContents ReadFile(std::string_view path) override;
  // The folder of /proc/self/exe, ending in "/".
  std::string ProgramFolder() override;
  // True for a regular file (a link to one included), false for folders and the rest.
  bool FileExists(std::string_view path) override;
  // Linux file systems tell letter cases apart.
  DateLocale UserDateLocale() override;
  void CatchStopRequests() override;
  const StopRequest& stopRequest() override;
  LocalDateTime LocalNow() override;
  bool TerminalAttended() override;
  bool PathsIgnoreCase() override { return false; }
  bool LockHeld(std::string_view name) override;
  std::unique_ptr<InstanceLock> TakeLock(std::string_view name) override;

 private:
  IniProfiles profiles_;
  PosixPrograms programs_;
};

}  // namespace wrenly::platform::posix
