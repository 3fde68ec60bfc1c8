// Where the programs' own files live. A copy of its own (a build's bin folder, an unpacked copy)
// keeps them beside the programs; an installed copy, whose programs lie in a folder that is no
// place for a user's settings, keeps them in the user's configuration folder, made and given the
// starter files at first use.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::platform::posix {

// The folder of /proc/self/exe as the kernel names it (UTF-8), ending in "/"; "./" without /proc.
std::string ExecutableFolderOnDisk();

// The program folder as the kernel names it, ending in "/":
// - the executable's folder when it holds "Wrenly.INI" (a copy of its own);
// - else, when "../share/wrenly/" beside it holds the starter files (an installed copy),
//   "$XDG_CONFIG_HOME/wrenly/" ("~/.config/wrenly/" by default), made when missing and given every
//   starter file it lacks, and a link to the installed examples;
// - else the executable's folder, whose missing options are then reported as usual.
std::string ProgramFolderOnDisk(const std::string& executableFolder);

}  // namespace wrenly::platform::posix
