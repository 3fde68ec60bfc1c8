// INI files read and written on POSIX with the rules of the Windows profile functions.
#pragma once

#include "platform/system.h"

namespace wrenly::platform::posix {

// Every call sees the file as it is now, as the profile functions do, so a value another program
// wrote in between is seen; the text of the file last read is kept while the file is unchanged
// (same inode, size and modification time), which spares reading it again key by key. A write
// replaces the file atomically and ends its lines in CR LF.
class IniProfiles : public Profiles {
 public:
  std::optional<std::string> Read(std::string_view path, std::string_view section,
                                  std::string_view key) override;
  // Also false when the section, key or value holds a line break: written, it would become
  // lines of its own (other keys or sections) instead of the one value asked for.
  bool Write(std::string_view path, std::string_view section, std::string_view key,
             std::string_view value) override;

 private:
  struct Stamp {
    unsigned long long device = 0, inode = 0, size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };
  // The file's text, from the last reading while the file has not changed since.
  const FileContents& Contents(const std::string& path);

  std::string lastPath_;
  Stamp lastStamp_;
  FileContents lastContents_;
};

}  // namespace wrenly::platform::posix
