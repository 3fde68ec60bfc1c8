// The operating-system layer on Windows.
#pragma once

#include "platform/system.h"

namespace wrenly::platform::win32 {

class Win32System : public System {
 public:
  Profiles& profiles() override;
  FileContents ReadFile(std::string_view path) override;
  std::string WriteFile(std::string_view path, std::string_view bytes) override;
  std::string ProgramFolder() override;
  bool FileExists(std::string_view path) override;
  DateLocale UserDateLocale() override;
  void CatchStopRequests() override;
  const StopRequest& stopRequest() override;
  LocalDateTime LocalNow() override;
  bool TerminalAttended() override;
  bool PathsIgnoreCase() override { return true; }
  bool LockHeld(std::string_view name) override;
  std::unique_ptr<InstanceLock> TakeLock(std::string_view name) override;
};

}  // namespace wrenly::platform::win32
