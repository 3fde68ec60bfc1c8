// The program folder of a copy of its own and of an installed copy, and the companions' places.
#include "platform/posix/program_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/posix/file_copy.h"

namespace wrenly::platform::posix {

namespace {

// The options file whose presence beside the programs makes a copy of its own.
constexpr std::string_view kOptionsFile = "Wrenly.INI";
// Relative to the installed programs' folder.
constexpr std::string_view kStarterFolder = "../share/wrenly/";
constexpr std::string_view kInstalledExamples = "../share/doc/wrenly/examples";
constexpr std::string_view kExamplesLink = "examples";

std::string ExecutablePath() {
  std::string buffer(256, '\0');
  while (true) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// $XDG_CONFIG_HOME when it is an absolute path, as the base directory rules ask; else ~/.config.
std::string UserConfigurationFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::string(config) + "/wrenly/";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.config/wrenly/";
}

// Made with the user's own permissions only; a folder that cannot be made leaves the options
// missing, which the player then reports with this folder's name.
void SeedUserFolder(const std::string& folder, const std::string& starters,
                    const std::string& executableFolder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  ::chmod(folder.c_str(), 0700);
  // A copy that never replaces: a file the user has there, changed or not, stays.
  for (const auto& entry : std::filesystem::directory_iterator(starters, ignored)) {
    if (!entry.is_regular_file(ignored)) continue;
    CopyPosixFile(entry.path().string(), folder + entry.path().filename().string(), false);
  }
  const std::string examples = executableFolder + std::string(kInstalledExamples);
  const std::string link = folder + std::string(kExamplesLink);
  if (Exists(examples) && !std::filesystem::is_symlink(link, ignored) && !Exists(link)) {
    std::filesystem::create_directory_symlink(std::filesystem::canonical(examples, ignored), link,
                                              ignored);
  }
}

}  // namespace

std::string ExecutableFolderOnDisk() {
  const std::string executable = ExecutablePath();
  const std::size_t slash = executable.rfind('/');
  if (slash == std::string::npos) return "./";
  return executable.substr(0, slash + 1);
}

std::string ProgramFolderOnDisk(const std::string& executableFolder) {
  if (Exists(executableFolder + std::string(kOptionsFile))) return executableFolder;
  const std::string starters = executableFolder + std::string(kStarterFolder);
  if (!Exists(starters + std::string(kOptionsFile))) return executableFolder;
  const std::string folder = UserConfigurationFolder();
  SeedUserFolder(folder, starters, executableFolder);
  return folder;
}

}  // namespace wrenly::platform::posix
