// Children that the player does not wait for are reaped as soon as they end, so that none lingers
// as a zombie while the player runs.
#pragma once

#include <sys/types.h>

namespace wrenly::platform::posix {

// From now on `pid`, a child of this process, is reaped the moment it ends (by a SIGCHLD handler
// that reaps only the children handed over here); one that has ended already is reaped now.
void ReapWhenEnded(pid_t pid);

}  // namespace wrenly::platform::posix
