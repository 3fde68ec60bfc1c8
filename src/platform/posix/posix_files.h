// Whole files read and replaced on POSIX. The paths here are the kernel's own (SystemPath).
#pragma once

#include <memory>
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
//
// The new file has no name while it is written (O_TMPFILE), so a writer killed outright leaves
// nothing behind. Where the file system has no such files, and for the moment between naming it
// and renaming it over the target, it is named ".NAME.tmpPID-N" after its writer's process; each
// replacement of a file first removes the temporaries of that file whose writers have died.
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
  // Forces what was written to the disk; done once, and again by Commit when not done yet.
  bool Flush();
  // Flushes the new file, renames it over the target (over an existing one only when `replace`)
  // and flushes the folder, so that the rename itself survives a power cut. False with errno
  // when any step fails.
  bool Commit(bool replace);

 private:
  bool PlaceUnnamed(bool replace);
  bool PlaceNamed(bool replace);

  std::string target_;
  std::string temporary_;  // empty while the new file has no name
  FileDescriptor fd_;
  bool pending_;  // the new file exists and is still to be removed or committed
  bool flushed_ = false;
};

// Writes `bytes` through a ReplacementFile, keeping the old file's permissions, and flushes it;
// nullptr with errno when a step fails. Committing it is the caller's.
std::unique_ptr<ReplacementFile> WriteReplacement(const std::string& path, std::string_view bytes);

// The new contents of `path` written and flushed, to be put in place by the caller.
Staging StageWholeFile(const std::string& path, std::string_view bytes);

// Writes `bytes` through a ReplacementFile and commits it.
WriteOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// Makes `to` a second name of the file `from` (a hard link; of the file a symbolic link points to),
// replacing what `to` named in one step, and flushes the folder; false with errno (EPERM or
// EOPNOTSUPP where the file system has no links).
bool LinkOver(const std::string& from, const std::string& to);

// rename() that fails with EEXIST when `to` exists: 0, or -1 with errno. File systems without
// the kernel's no-replace rename get a test first, which another process could race, as the best
// they allow.
int RenameWithoutReplacing(const std::string& from, const std::string& to);

bool IsRegularFile(const std::string& path);

// The system's text for an errno value, in code page 932.
std::string SystemErrorText(int error);

}  // namespace wrenly::platform::posix
