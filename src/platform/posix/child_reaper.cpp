// A SIGCHLD handler that reaps only the children handed to it: the player's other children (the
// clipboard's owner, the input guard, a program it waits for) are waited for where they are.
#include "platform/posix/child_reaper.h"

#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace wrenly::platform::posix {

namespace {

// Programs that run on their own rarely outnumber this at once; should they, the extra ones are
// reaped when the next one is handed over or, at the latest, by the system when the player ends.
constexpr std::size_t kSlots = 128;

std::array<std::atomic<pid_t>, kSlots> slots{};

// The slot empties only after its child is reaped, and only this process makes children, so the
// id in a slot is never that of another process.
void ReapSlot(std::atomic<pid_t>& slot) {
  pid_t pid = slot.load();
  if (pid > 0 && waitpid(pid, nullptr, WNOHANG) != 0) slot.compare_exchange_strong(pid, 0);
}

void OnChildEnded(int) {
  const int saved = errno;
  for (auto& slot : slots) ReapSlot(slot);
  errno = saved;
}

void InstallHandler() {
  struct sigaction action = {};
  action.sa_handler = OnChildEnded;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  sigaction(SIGCHLD, &action, nullptr);
}

}  // namespace

void ReapWhenEnded(pid_t pid) {
  static const bool installed = (InstallHandler(), true);
  static_cast<void>(installed);
  for (auto& slot : slots) ReapSlot(slot);
  for (auto& slot : slots) {
    pid_t empty = 0;
    if (slot.compare_exchange_strong(empty, pid)) {
      ReapSlot(slot);  // it may have ended before it had a slot
      return;
    }
  }
}

}  // namespace wrenly::platform::posix
