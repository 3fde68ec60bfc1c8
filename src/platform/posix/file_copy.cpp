// Copies through a replacement file; moves through the kernel's rename.
#include "platform/posix/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/posix/file_descriptor.h"
#include "platform/posix/posix_files.h"

namespace wrenly::platform::posix {

namespace {

bool CopyBytes(int from, int to) {
  static constexpr std::size_t kBlock = 256 * 1024;
  const auto buffer = std::make_unique<char[]>(kBlock);
  while (true) {
    const ssize_t count = ReadSome(from, buffer.get(), kBlock);
    if (count <= 0) return count == 0;
    if (!WriteAll(to, std::string_view(buffer.get(), static_cast<std::size_t>(count)))) {
      return false;
    }
  }
}

// The copy takes the source's permissions and times, as a copy on Windows keeps its attributes
// and its time of last writing.
bool CopyAttributes(int fd, const struct stat& source) {
  const timespec times[2] = {source.st_atim, source.st_mtim};
  return ::fchmod(fd, source.st_mode & 07777) == 0 && ::futimens(fd, times) == 0;
}

// Writes a copy of the open regular file `from` into `to`, never over an existing `to` unless
// `replace`.
bool WriteCopy(int from, const struct stat& source, const std::string& to, bool replace) {
  ReplacementFile copy(to);
  return copy.fd() >= 0 && CopyBytes(from, copy.fd()) && CopyAttributes(copy.fd(), source) &&
         copy.Commit(replace);
}

bool IsSameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool MoveAcrossFileSystems(const std::string& from, const std::string& to) {
  FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  struct stat status {};
  if (!source.valid() || ::fstat(source.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return false;
  }
  return WriteCopy(source.get(), status, to, false) && ::unlink(from.c_str()) == 0;
}

}  // namespace

CopyOutcome CopyPosixFile(const std::string& from, const std::string& to, bool overwrite) {
  FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (!source.valid() || ::fstat(source.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return CopyOutcome::Refused;
  }
  struct stat existing {};
  if (::stat(to.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode) || !overwrite) return CopyOutcome::Refused;
    if (IsSameFile(status, existing)) return CopyOutcome::OntoItself;
  }
  return WriteCopy(source.get(), status, to, overwrite) ? CopyOutcome::Copied
                                                        : CopyOutcome::Refused;
}

// A file system without links (FAT, many network shares) answers EPERM or EOPNOTSUPP; one file
// with too many names, EMLINK.
bool LinkOrCopyPosixFile(const std::string& from, const std::string& to) {
  if (LinkOver(from, to)) return true;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV) return false;
  return CopyPosixFile(from, to, true) == CopyOutcome::Copied;
}

bool MovePosixFile(const std::string& from, const std::string& to) {
  if (RenameWithoutReplacing(from, to) == 0) return true;
  return errno == EXDEV && MoveAcrossFileSystems(from, to);
}

}  // namespace wrenly::platform::posix
