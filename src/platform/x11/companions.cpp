// Where the player's companions lie, beside it or where an install puts them.
#include "platform/x11/companions.h"

#include <sys/stat.h>

#include "common/text/encoding.h"
#include "platform/qt_module.h"

namespace wrenly::x11 {

namespace {

std::string CompanionPath(const std::string& executableFolder, std::string_view installedFolder,
                          std::string_view name) {
  const std::string folder = text::Cp932NameToUtf8(executableFolder);
  const std::string beside = folder + std::string(name);
  struct stat info {};
  if (::stat(beside.c_str(), &info) == 0) return beside;
  return folder + "../" + std::string(installedFolder) + "/" + std::string(name);
}

}  // namespace

std::string HelperProgramPath(const std::string& executableFolder, std::string_view name) {
  return CompanionPath(executableFolder, "libexec/wrenly", name);
}

std::string QtModulePath(const std::string& executableFolder) {
  return CompanionPath(executableFolder, "lib/wrenly", qt::kModuleFileName);
}

}  // namespace wrenly::x11
