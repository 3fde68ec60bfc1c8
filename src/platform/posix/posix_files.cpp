// Whole files read and replaced with POSIX calls.
#include "platform/posix/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "common/text/encoding.h"
#include "platform/posix/stop_signals.h"

namespace wrenly::platform::posix {

namespace {

FileContents Refused(int error) {
  FileContents contents;
  contents.exists = true;
  contents.error = SystemErrorText(error);
  return contents;
}

// A pipe or a device is read as a stream, up to this much: one that never ends (/dev/zero) must
// not fill the memory.
constexpr std::size_t kMaxStreamBytes = std::size_t{64} << 20;

// Reads to the end; 0, or the errno of the failure.
int ReadAll(int fd, std::string& bytes, std::size_t limit) {
  char buffer[65536];
  while (true) {
    const ssize_t count = ReadSome(fd, buffer, sizeof buffer);
    if (count == 0) return 0;
    if (count < 0) return errno;
    if (static_cast<std::size_t>(count) > limit - bytes.size()) return EFBIG;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

// The file a write should replace: the target of a symbolic link, so the link survives.
std::string FileToReplace(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  char* target = ::realpath(path.c_str(), nullptr);
  if (target == nullptr) return path;
  std::string resolved(target);
  std::free(target);
  return resolved;
}

// The folder of a path, ending in "/", and the name in it.
std::pair<std::string, std::string> SplitFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// ".NAME.tmp": a temporary name of NAME goes on with its writer's process id, "-" and a number.
std::string TemporaryPrefix(const std::string& name) { return "." + name + ".tmp"; }

// The writer's process id in a temporary name of the file, or 0 when `entry` is none.
pid_t WriterOf(std::string_view entry, std::string_view prefix) {
  if (!entry.starts_with(prefix)) return 0;
  entry.remove_prefix(prefix.size());
  const std::size_t dash = entry.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == entry.size()) return 0;
  const auto digits = [](std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(entry.substr(0, dash)) || !digits(entry.substr(dash + 1)) || dash > 9) return 0;
  return static_cast<pid_t>(std::stol(std::string(entry.substr(0, dash))));
}

// A writer killed outright (SIGKILL, a power cut) leaves its temporary behind: the next writer of
// the same file removes those whose process has ended. A process id that a new process has taken
// keeps its file until that one ends too.
void RemoveStaleTemporaries(const std::string& target) {
  const auto [folder, name] = SplitFolder(target);
  DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str());
  if (directory == nullptr) return;
  const std::string prefix = TemporaryPrefix(name);
  while (const dirent* entry = ::readdir(directory)) {
    const pid_t writer = WriterOf(entry->d_name, prefix);
    if (writer > 0 && writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH) {
      ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
  }
  ::closedir(directory);
}

// Gives the first free temporary name of `target` to what `take` makes under it (`take` fails
// with EEXIST for a name in use): its answer, with `temporary` set; -1 with errno on failure.
template <typename Take>
int TakeTemporaryName(const std::string& target, std::string& temporary, Take take) {
  const auto [folder, name] = SplitFolder(target);
  const std::string stem = folder + TemporaryPrefix(name) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = stem + std::to_string(attempt);
    const int result = take(temporary);
    if (result >= 0 || errno != EEXIST) return result;
  }
  return -1;
}

// A new file without a name in the target's folder (a rename never crosses file systems); -1
// where the file system has no such files, or where /proc, through which it gets its name, is
// missing.
int CreateUnnamedBeside(const std::string& target) {
  if (::access("/proc/self/fd", X_OK) != 0) return -1;
  const std::string folder = SplitFolder(target).first;
  return ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// A new file with a temporary name; O_EXCL keeps it from ever being an existing file or link.
int CreateNamedBeside(const std::string& target, std::string& temporary) {
  return TakeTemporaryName(target, temporary, [](const std::string& name) {
    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  });
}

// Names the unnamed file `fd`; fails with EEXIST when the name is taken.
int LinkUnnamed(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
}

// Makes the rename itself durable.
void SyncFolderOf(const std::string& path) {
  const std::string folder = SplitFolder(path).first;
  FileDescriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

int CreateReplacement(const std::string& target, std::string& temporary) {
  RemoveStaleTemporaries(target);
  const int fd = CreateUnnamedBeside(target);
  return fd >= 0 ? fd : CreateNamedBeside(target, temporary);
}

class PosixStagedFile : public StagedFile {
 public:
  explicit PosixStagedFile(std::unique_ptr<ReplacementFile> file) : file_(std::move(file)) {}
  WriteOutcome PutInPlace() override {
    if (file_->Commit(true)) return {};
    return {false, SystemErrorText(errno)};
  }

 private:
  std::unique_ptr<ReplacementFile> file_;
};

}  // namespace

std::string SystemErrorText(int error) {
  return text::Utf8ToCp932(std::error_code(error, std::generic_category()).message());
}

FileContents ReadWholeFile(const std::string& path) {
  // O_NONBLOCK keeps the open of a pipe from waiting for a writer, and its reads wait in ReadSome,
  // where a stop ends them; it means nothing for files.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) {
    if (errno == ENOENT || errno == ENOTDIR) return FileContents{};
    return Refused(errno);
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return Refused(errno);
  if (S_ISDIR(status.st_mode)) return Refused(EISDIR);
  const bool stream = S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode);
  if (!S_ISREG(status.st_mode) && !stream) return Refused(EINVAL);
  FileContents contents;
  contents.exists = true;
  if (!stream) contents.bytes.reserve(static_cast<std::size_t>(status.st_size));
  const std::size_t limit = stream ? kMaxStreamBytes : contents.bytes.max_size();
  if (const int error = ReadAll(fd.get(), contents.bytes, limit)) return Refused(error);
  contents.read = true;
  return contents;
}

ReplacementFile::ReplacementFile(const std::string& path)
    : target_(FileToReplace(path)),
      fd_(CreateReplacement(target_, temporary_)),
      pending_(fd_.valid()) {}

ReplacementFile::~ReplacementFile() {
  if (!pending_ || temporary_.empty()) return;  // an unnamed file goes with its descriptor
  const int error = errno;
  ::unlink(temporary_.c_str());
  errno = error;  // the reason of the failure stays readable
}

bool ReplacementFile::Flush() {
  if (!flushed_) flushed_ = pending_ && ::fsync(fd_.get()) == 0;
  return flushed_;
}

bool ReplacementFile::Commit(bool replace) {
  if (!pending_ || !Flush()) return false;
  if (!(temporary_.empty() ? PlaceUnnamed(replace) : PlaceNamed(replace))) return false;
  pending_ = false;
  SyncFolderOf(target_);
  return true;
}

// Without replacing, the link itself refuses a name that is taken; replacing, the file gets a
// temporary name, which the rename then moves over the target.
bool ReplacementFile::PlaceUnnamed(bool replace) {
  if (!replace) return LinkUnnamed(fd_.get(), target_) == 0;
  const int linked = TakeTemporaryName(target_, temporary_, [this](const std::string& name) {
    return LinkUnnamed(fd_.get(), name);
  });
  if (linked != 0) {
    temporary_.clear();  // nothing was named: there is nothing to remove
    return false;
  }
  return PlaceNamed(true);
}

bool ReplacementFile::PlaceNamed(bool replace) {
  return (replace ? ::rename(temporary_.c_str(), target_.c_str())
                  : RenameWithoutReplacing(temporary_, target_)) == 0;
}

std::unique_ptr<ReplacementFile> WriteReplacement(const std::string& path, std::string_view bytes) {
  auto file = std::make_unique<ReplacementFile>(path);
  struct stat old {};
  const bool written = file->fd() >= 0 &&
                       (::stat(file->target().c_str(), &old) != 0 ||
                        ::fchmod(file->fd(), old.st_mode & 07777) == 0) &&
                       WriteAll(file->fd(), bytes) && file->Flush();
  return written ? std::move(file) : nullptr;
}

Staging StageWholeFile(const std::string& path, std::string_view bytes) {
  std::unique_ptr<ReplacementFile> file = WriteReplacement(path, bytes);
  if (!file) return {nullptr, SystemErrorText(errno)};
  return {std::make_unique<PosixStagedFile>(std::move(file)), {}};
}

WriteOutcome ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  Staging staging = StageWholeFile(path, bytes);
  if (!staging.file) return {false, staging.error};
  return staging.file->PutInPlace();
}

// A symbolic link at `from` gives `to` the file it points to, which a later replacement of `from`
// leaves alone. The rename does nothing when both names already reach one file (a link left by a
// writer that was killed): the temporary name is removed after it either way.
bool LinkOver(const std::string& from, const std::string& to) {
  RemoveStaleTemporaries(to);
  std::string temporary;
  if (TakeTemporaryName(to, temporary, [&from](const std::string& name) {
        return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
      }) != 0) {
    return false;
  }
  const bool renamed = ::rename(temporary.c_str(), to.c_str()) == 0;
  const int error = errno;
  ::unlink(temporary.c_str());
  errno = error;
  if (renamed) SyncFolderOf(to);
  return renamed;
}

int RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  struct stat status {};
  if (::lstat(to.c_str(), &status) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
}

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace wrenly::platform::posix
