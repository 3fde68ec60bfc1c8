// The programs and the module that come with the player: the input guard, the clipboard owner
// and the Qt module. A copy of its own has them beside the player; an install puts them in
// PREFIX/libexec/wrenly/ and PREFIX/lib/wrenly/, found relative to the player, so that an install
// moved to another prefix still finds them.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::x11 {

// `executableFolder` is the player's folder as the system gives it (code page 932, ending in
// "/"); the path is the kernel's (UTF-8).
std::string HelperProgramPath(const std::string& executableFolder, std::string_view name);
std::string QtModulePath(const std::string& executableFolder);

}  // namespace wrenly::x11
