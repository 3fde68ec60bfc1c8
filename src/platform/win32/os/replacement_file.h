// A new file beside the one it replaces, put over it in one step when committed, on Windows.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/os/file_handle.h"

namespace wrenly::platform::win32 {

// A new file beside `target`, named "TARGET.tmpPID-N" after its writer's process, that takes the
// target's place only when committed, so that the old or the new contents survive any failure, a
// crash or a power cut, never a mixture; until then, and when committing fails, it is removed and
// the target is untouched. A writer ended outright (TerminateProcess, a crash) leaves its file
// behind: each replacement of a file first removes the temporaries of that file whose writers
// have ended.
class ReplacementFile {
 public:
  // `target` as the W functions take it (FileSystemName).
  explicit ReplacementFile(std::wstring target);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile();
  // False when no new file could be made (GetLastError says why).
  bool valid() const { return pending_; }
  const std::wstring& target() const { return target_; }
  const std::wstring& temporary() const { return temporary_; }
  // Every byte, into the new file until Release; false with GetLastError.
  bool Write(std::string_view bytes);
  // Closes the new file, so that another writer (CopyFileW, the profile functions) can fill it
  // by its name.
  bool Release() { return file_.Close(); }
  // Forces the new file to the disk; done once, and by Commit when not done yet.
  bool Flush();
  // Moves the new file over the target (over an existing one only when `replace`), the move
  // written through to the disk. False with GetLastError when a step fails.
  bool Commit(bool replace);

 private:
  std::wstring target_;
  std::wstring temporary_;
  FileHandle file_;
  bool pending_;  // the new file exists and is still to be removed or committed
  bool flushed_ = false;
};

}  // namespace wrenly::platform::win32
