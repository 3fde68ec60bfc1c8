// Starting one of the player's helper programs (the clipboard owner, the input guard).
#pragma once

#include <sys/types.h>

#include <string>

namespace wrenly::x11 {

// Starts the program at `path` with `input` as its standard input and nothing else of the
// player's open in it, its X connection least of all; with `quiet` its output goes to
// /dev/null. Gives 0 and the process in `pid`, or the error of the start.
int SpawnHelper(const std::string& path, int input, bool quiet, pid_t& pid);

}  // namespace wrenly::x11
