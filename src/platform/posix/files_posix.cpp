// Files and folders on POSIX: each service converts its names and hands them to its file.
#include "platform/posix/files_posix.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/directory_search.h"
#include "platform/posix/file_copy.h"
#include "platform/posix/posix_open_file.h"
#include "platform/posix/system_path.h"

namespace wrenly::platform::posix {

FileOpening PosixFiles::Open(std::string_view path, FileMode mode) {
  return OpenPosixFile(SystemPath(path), mode);
}

std::optional<DirectoryEntry> PosixFiles::FindFirst(std::string_view pattern) {
  return FindFirstEntry(pattern);
}

bool PosixFiles::FolderExists(std::string_view path) {
  struct stat status {};
  return ::stat(SystemPath(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

CopyOutcome PosixFiles::Copy(std::string_view from, std::string_view to, bool overwrite) {
  return CopyPosixFile(SystemPath(from), SystemPath(to), overwrite);
}

bool PosixFiles::LinkOver(std::string_view from, std::string_view to) {
  return LinkOrCopyPosixFile(SystemPath(from), SystemPath(to));
}

bool PosixFiles::Move(std::string_view from, std::string_view to) {
  return MovePosixFile(SystemPath(from), SystemPath(to));
}

// unlink refuses a folder (EISDIR), as deleting a file must.
bool PosixFiles::Delete(std::string_view path) { return ::unlink(SystemPath(path).c_str()) == 0; }

bool PosixFiles::CreateFolder(std::string_view path) {
  return ::mkdir(SystemPath(path).c_str(), 0777) == 0;
}

bool PosixFiles::RemoveFolder(std::string_view path) {
  return ::rmdir(SystemPath(path).c_str()) == 0;
}

}  // namespace wrenly::platform::posix
