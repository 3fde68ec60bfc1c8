// Resident mode's idle wait inside Qt's event loop.
#pragma once

namespace wrenly::qt {

// Runs Qt's events until one of the `count` descriptors is readable or EndActivityWait is
// called. Qt must run. No timer wakes it: an idle player costs nothing.
void WaitForActivity(const int* fds, int count);
// Ends the wait that runs, if one does.
void EndActivityWait();

}  // namespace wrenly::qt
