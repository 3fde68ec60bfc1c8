// The operating-system layer of the system this build is for; CMake picks its implementation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/system.h"

namespace wrenly::platform {

std::unique_ptr<System> MakeNativeSystem();

// The program's command-line arguments after its name, in code page 932.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace wrenly::platform
