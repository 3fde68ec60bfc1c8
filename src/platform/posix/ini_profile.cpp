// INI files on POSIX: the text rules of ini_text applied to whole files, whose indexes are kept
// while the files do not change.
#include "platform/posix/ini_profile.h"

#include <sys/stat.h>
#include <time.h>

#include <cerrno>

#include "common/text/sjis.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/system_path.h"

namespace wrenly::platform::posix {

namespace {

// A macro that reads many INI files keeps a few of them; past that the readings start afresh.
constexpr std::size_t kMaxReadings = 8;

// File systems stamp times with a coarse clock (a tick of the kernel; two seconds on FAT): a
// file changed within this long of a reading may keep the times that reading saw.
constexpr long long kCoarseness = 2'000'000'000;

bool HasLineBreak(std::string_view s) {
  return text::Visible(s).find_first_of("\r\n") != std::string_view::npos;
}

long long Nanoseconds(const timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; }

}  // namespace

const IniIndex* IniProfiles::Index(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
  const Stamp stamp{status.st_dev, status.st_ino, static_cast<unsigned long long>(status.st_size),
                    Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
  auto found = readings_.find(path);
  if (found != readings_.end() && found->second.stamp == stamp && found->second.settled) {
    return &found->second.index;
  }
  FileContents file = ReadWholeFile(path);
  if (!file.read) return nullptr;
  if (found == readings_.end() || found->second.text != file.bytes) {
    if (found == readings_.end() && readings_.size() >= kMaxReadings) readings_.clear();
    IniIndex index(file.bytes);
    found = readings_
                .insert_or_assign(path, Reading{{}, false, std::move(file.bytes), std::move(index)})
                .first;
  }
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  found->second.stamp = stamp;
  found->second.settled = Nanoseconds(now) - stamp.changed > kCoarseness;
  return &found->second.index;
}

std::optional<std::string> IniProfiles::Read(std::string_view path, std::string_view section,
                                             std::string_view key) {
  const IniIndex* index = Index(SystemPath(path));
  if (index == nullptr) return std::nullopt;
  return index->Find(section, key);
}

WriteOutcome IniProfiles::Write(std::string_view path, std::string_view section,
                                std::string_view key, std::string_view value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
    return {false, SystemErrorText(EINVAL)};
  }
  const std::string name = SystemPath(path);
  const FileContents file = ReadWholeFile(name);
  if (file.exists && !file.read) return {false, file.error};
  return ReplaceFileAtomically(name, SetIniValue(file.bytes, section, key, value));
}

}  // namespace wrenly::platform::posix
