// The operating-system layer of the system this build is for; CMake picks its implementation.
#pragma once

#include <memory>

#include "platform/system.h"

namespace wrenly::platform {

std::unique_ptr<System> MakeNativeSystem();

}  // namespace wrenly::platform
