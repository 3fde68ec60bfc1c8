// Standard input and standard error as C++ streams, made the first time they are needed.
#pragma once

#include <istream>
#include <ostream>

namespace wrenly::headless {

std::istream& StandardInput();
std::ostream& StandardError();

}  // namespace wrenly::headless
