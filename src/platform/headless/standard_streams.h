// Standard input and standard error as C++ streams, made the first time they are needed.
#pragma once

#include <istream>
#include <ostream>

#include "platform/system.h"

namespace wrenly::headless {

// Read through the system's standard input, which a stop request ends: the stream then ends.
std::istream& StandardInput(platform::System& system);
std::ostream& StandardError();

}  // namespace wrenly::headless
