// INI files read and written on POSIX with the rules of the Windows profile functions.
#pragma once

#include "platform/system.h"

namespace wrenly::platform::posix {

// Every call reads the file afresh, as the profile functions do, so a value another program
// wrote in between is seen. A write replaces the file atomically and ends its lines in CR LF.
class IniProfiles : public Profiles {
 public:
  std::optional<std::string> Read(std::string_view path, std::string_view section,
                                  std::string_view key) override;
  // Also false when the section, key or value holds a line break: written, it would become
  // lines of its own (other keys or sections) instead of the one value asked for.
  bool Write(std::string_view path, std::string_view section, std::string_view key,
             std::string_view value) override;
};

}  // namespace wrenly::platform::posix
