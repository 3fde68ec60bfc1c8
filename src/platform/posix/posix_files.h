// Whole files read and replaced on POSIX. The paths here are the kernel's own (SystemPath).
#pragma once

#include <string>
#include <string_view>

#include "platform/posix/file_descriptor.h"
#include "platform/system.h"

namespace wrenly::platform::posix {

// A missing file (or a missing folder on its way) gives exists=false; any other refusal gives
// read=false with the system's reason in code page 932. Regular files are read whole; pipes and
// character devices (/dev/null, /dev/stdin, a FIFO) as streams, to their end but at most 64 MB,
// so that a device that never ends cannot fill the memory. A FIFO that no one writes to reads as
// empty rather than waiting for a writer.
FileContents ReadWholeFile(const std::string& path);

// A new file beside `path` that takes its place only when committed, so that the old or the new
// contents survive any failure or crash, never a mixture. Written through fd(); until it is
// committed, and when committing fails, it is removed and the file at `path` is untouched. A
// symbolic link at `path` stays a link: its target is what gets replaced.
class ReplacementFile {
 public:
  explicit ReplacementFile(const std::string& path);
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ~ReplacementFile();
  // -1 when the new file could not be made (errno says why).
  int fd() const { return fd_.get(); }
  // The file that is replaced (the target of a link).
  const std::string& target() const { return target_; }
  // Closes the new file and renames it over the target: over an existing one only when
  // `replace`; forced to disk first when `durable`. False with errno when any step fails.
  bool Commit(bool replace, bool durable);

 private:
  std::string target_;
  std::string temporary_;
  FileDescriptor fd_;
  bool pending_;  // the new file exists and is still to be removed or committed
};

// Writes `bytes` through a ReplacementFile, keeping the old file's permissions; forced to disk
// when `durable`.
WriteOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes,
                                   bool durable = true);

// rename() that fails with EEXIST when `to` exists: 0, or -1 with errno. File systems without
// the kernel's no-replace rename get a test first, which another process could race, as the best
// they allow.
int RenameWithoutReplacing(const std::string& from, const std::string& to);

bool IsRegularFile(const std::string& path);

// The system's text for an errno value, in code page 932.
std::string SystemErrorText(int error);

}  // namespace wrenly::platform::posix
