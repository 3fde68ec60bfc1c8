// Files and folders through the Win32 W functions, names converted from code page 932 as a whole
// (FileSystemName), so a trail byte 0x5C never separates folders.
#pragma once

#include "platform/files.h"

namespace wrenly::platform::win32 {

class Win32Files : public Files {
 public:
  FileOpening Open(std::string_view path, FileMode mode) override;
  // FindFirstFileW's first entry.
  std::optional<DirectoryEntry> FindFirst(std::string_view pattern) override;
  bool FolderExists(std::string_view path) override;
  // CopyFileW into a new file beside the destination, moved over it, after a test that the
  // destination is not the source under another name.
  CopyOutcome Copy(std::string_view from, std::string_view to, bool overwrite) override;
  // CreateHardLinkW, or CopyFileW, into a new file beside `to`, moved over it.
  bool LinkOver(std::string_view from, std::string_view to) override;
  // MoveFileExW without replacing, a file moving to another volume as a copy.
  bool Move(std::string_view from, std::string_view to) override;
  bool Delete(std::string_view path) override;
  bool CreateFolder(std::string_view path) override;
  bool RemoveFolder(std::string_view path) override;
};

}  // namespace wrenly::platform::win32
