// The directory search: one pass over the folder, keeping the first name in byte order.
#include "platform/posix/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "common/text/sjis.h"
#include "platform/posix/system_path.h"
#include "platform/posix/wildcard.h"

namespace wrenly::platform::posix {

namespace {

std::optional<DirectoryEntry> EntryOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return DirectoryEntry{S_ISDIR(status.st_mode), static_cast<std::uint64_t>(status.st_size)};
}

// Where the last part of a path begins: after its last "/" or "\" that is a character of its own.
std::size_t LastPartAt(std::string_view path) {
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < path.size(); pos += text::jCharLength(path, pos)) {
    if (path[pos] == '/' || path[pos] == '\\') start = pos + 1;
  }
  return start;
}

class Folder {
 public:
  explicit Folder(const std::string& path) : dir_(::opendir(path.c_str())) {}
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    if (dir_ != nullptr) ::closedir(dir_);
  }
  // The next name in the kernel's order; nullptr after the last.
  const char* Next() {
    if (dir_ == nullptr) return nullptr;
    const dirent* entry = ::readdir(dir_);
    return entry == nullptr ? nullptr : entry->d_name;
  }

 private:
  DIR* dir_;
};

}  // namespace

std::optional<DirectoryEntry> FindFirstEntry(std::string_view pattern) {
  pattern = text::Visible(pattern);
  const std::size_t partAt = LastPartAt(pattern);
  const std::string_view part = pattern.substr(partAt);
  if (!HasWildcard(part)) return EntryOf(SystemPath(pattern));
  std::string folder = partAt == 0 ? std::string("./") : SystemPath(pattern.substr(0, partAt));
  std::optional<std::string> first;
  Folder listing(folder);
  while (const char* name = listing.Next()) {
    if ((!first || *first > name) && MatchesWildcard(part, NameFromSystem(name))) first = name;
  }
  if (!first) return std::nullopt;
  return EntryOf(folder + *first);
}

}  // namespace wrenly::platform::posix
