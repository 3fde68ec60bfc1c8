// INI files read and written on POSIX with the rules of the Windows profile functions.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/posix/ini_text.h"
#include "platform/system.h"

namespace wrenly::platform::posix {

// Every call sees the file as it is now, as the profile functions do, so a value another program
// wrote in between is seen. A file is read and indexed again only when it has changed: when its
// inode, size, modification or change time differ from the last reading, or when that reading
// was so recent that a change within the file system's coarse clock could hide behind the same
// times (the file is then read again and indexed again only if its bytes differ). A write
// replaces the file atomically and ends its lines in CR LF. Names without a folder are in the
// current folder.
class IniProfiles : public Profiles {
 public:
  std::optional<std::string> Read(std::string_view path, std::string_view section,
                                  std::string_view key) override;
  // Refused (EINVAL) when the section, key or value holds a line break: written, it would
  // become lines of their own (other keys or sections) instead of the one value asked for.
  WriteOutcome Write(std::string_view path, std::string_view section, std::string_view key,
                     std::string_view value) override;

 private:
  struct Stamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified = 0, changed = 0;  // nanoseconds since the epoch
    bool operator==(const Stamp&) const = default;
  };
  struct Reading {
    Stamp stamp;
    bool settled = false;  // older than the clock's coarseness: the stamp alone tells a change
    std::string text;
    IniIndex index;
  };
  // The index of the file at the kernel's `path`; nullptr when there is no file to read.
  const IniIndex* Index(const std::string& path);

  std::unordered_map<std::string, Reading> readings_;  // by path
};

}  // namespace wrenly::platform::posix
