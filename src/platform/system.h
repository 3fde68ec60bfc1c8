// Services of the operating system that every desktop shares: INI profiles, the instance lock,
// the program folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_locale.h"

namespace wrenly::platform {

// INI files with the profile functions' rules: sections and keys match without regard to letter
// case, the first match wins, values are trimmed and lose one pair of enclosing quotes.
class Profiles {
 public:
  virtual ~Profiles() = default;
  // nullopt when the file, the section or the key is absent.
  virtual std::optional<std::string> Read(std::string_view path, std::string_view section,
                                          std::string_view key) = 0;
  // Creates the file, section or key as needed; false when the file cannot be written.
  virtual bool Write(std::string_view path, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
};

// A system-wide named lock that the kernel releases when its holder dies.
class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
};

struct FileContents {
  bool exists = false;  // false: no file of that name
  bool read = false;    // false with exists: the system refused it; `error` says why
  std::string bytes;
  std::string error;  // code page 932
};

class System {
 public:
  virtual ~System() = default;
  virtual Profiles& profiles() = 0;
  // The whole of a file, names in code page 932.
  virtual FileContents ReadFile(std::string_view path) = 0;
  // The folder of the running program, ending in the path separator.
  virtual std::string ProgramFolder() = 0;
  virtual bool FileExists(std::string_view path) = 0;
  // The names and formats of dates in the user's locale.
  virtual DateLocale UserDateLocale() = 0;
  // From now on the ways the system asks a program to end (signals, a closed console) become a
  // request to stop that Session::StopRequested reports. Called once, at program start.
  virtual void CatchStopRequests() = 0;
  // Do file names match without regard to letter case here?
  virtual bool PathsIgnoreCase() = 0;
  // Is the named lock held by a living process?
  virtual bool LockHeld(std::string_view name) = 0;
  // Takes the named lock for the life of the returned object; nullptr when another holds it.
  virtual std::unique_ptr<InstanceLock> TakeLock(std::string_view name) = 0;
};

}  // namespace wrenly::platform
