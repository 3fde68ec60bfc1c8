// INI files on POSIX: the text rules of ini_text applied to whole files.
#include "platform/posix/ini_profile.h"

#include <sys/stat.h>

#include "common/text/sjis.h"
#include "platform/posix/ini_text.h"
#include "platform/posix/posix_files.h"

namespace wrenly::platform::posix {

namespace {

bool HasLineBreak(std::string_view s) {
  return text::Visible(s).find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

const FileContents& IniProfiles::Contents(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    const Stamp stamp{status.st_dev, status.st_ino, static_cast<unsigned long long>(status.st_size),
                      static_cast<unsigned long long>(status.st_mtim.tv_sec),
                      static_cast<unsigned long long>(status.st_mtim.tv_nsec)};
    if (path == lastPath_ && stamp == lastStamp_ && lastContents_.read) return lastContents_;
    lastStamp_ = stamp;
  } else {
    lastStamp_ = Stamp{};
  }
  lastPath_ = path;
  lastContents_ = ReadWholeFile(path);
  return lastContents_;
}

std::optional<std::string> IniProfiles::Read(std::string_view path, std::string_view section,
                                             std::string_view key) {
  const FileContents& file = Contents(std::string(text::Visible(path)));
  if (!file.read) return std::nullopt;
  return FindIniValue(file.bytes, section, key);
}

bool IniProfiles::Write(std::string_view path, std::string_view section, std::string_view key,
                        std::string_view value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  const std::string name(text::Visible(path));
  const FileContents file = ReadWholeFile(name);
  if (file.exists && !file.read) return false;
  lastPath_.clear();  // the next reading takes the new file
  return ReplaceFileAtomically(name, SetIniValue(file.bytes, section, key, value));
}

}  // namespace wrenly::platform::posix
