// Files and folders on POSIX, with names converted at the kernel's edge (SystemPath).
#pragma once

#include "platform/files.h"

namespace wrenly::platform::posix {

class PosixFiles : public Files {
 public:
  FileOpening Open(std::string_view path, FileMode mode) override;
  std::optional<DirectoryEntry> FindFirst(std::string_view pattern) override;
  bool FolderExists(std::string_view path) override;
  CopyOutcome Copy(std::string_view from, std::string_view to, bool overwrite) override;
  bool LinkOver(std::string_view from, std::string_view to) override;
  bool Move(std::string_view from, std::string_view to) override;
  bool Delete(std::string_view path) override;
  bool CreateFolder(std::string_view path) override;
  bool RemoveFolder(std::string_view path) override;
};

}  // namespace wrenly::platform::posix
