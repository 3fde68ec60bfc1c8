// The player from program entry to exit code.
#pragma once

#include <string>
#include <vector>

namespace wrenly::shell {

// Runs the player with its command-line arguments (without the program name); the exit code.
int RunPlayer(std::vector<std::string> args);

}  // namespace wrenly::shell
