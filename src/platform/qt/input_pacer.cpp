// The recorder's input, read on a thread of its own at the pace of its interval.
#include "platform/qt/input_pacer.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace wrenly::qt {
namespace {

// Typing leaves gaps of about an interval between its lines; the pacer keeps reading through a
// few of them rather than paying a wake-up by the socket for each next key.
constexpr int kQuietIntervals = 4;

}  // namespace

InputPacer::InputPacer(int inputFd, int intervalMs, std::function<bool()> read,
                       std::function<void()> quiet, std::function<void()> broken)
    : inputFd_(inputFd),
      intervalMs_(intervalMs),
      read_(std::move(read)),
      quiet_(std::move(quiet)),
      broken_(std::move(broken)) {
  if (pipe2(endPipe_, O_CLOEXEC) != 0) endPipe_[0] = endPipe_[1] = -1;
  thread_ = std::thread([this] { Run(); });
}

InputPacer::~InputPacer() {
  if (endPipe_[1] >= 0) {
    const char end = 0;
    while (write(endPipe_[1], &end, 1) < 0 && errno == EINTR) {
    }
  }
  thread_.join();
  for (const int fd : endPipe_) {
    if (fd >= 0) close(fd);
  }
}

void InputPacer::Run() {
  // Signals, the request to stop among them, are the main thread's.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  if (endPipe_[0] < 0) return;
  pollfd fds[2] = {{endPipe_[0], POLLIN, 0}, {inputFd_, POLLIN, 0}};
  bool pacing = false;
  int quiet = 0;
  for (;;) {
    // Pacing, only the end can cut an interval short; asleep, the input wakes the thread too.
    const int ready = poll(fds, pacing ? 1 : 2, pacing ? intervalMs_ : -1);
    if (ready < 0 && errno != EINTR) return;
    if (ready > 0 && fds[0].revents != 0) return;
    if (ready < 0) continue;
    if (!pacing && (fds[1].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
      read_();  // what came before the break is still recorded
      broken_();
      return;
    }
    const bool lines = read_();
    if (!pacing) {
      pacing = true;
      quiet = 0;
      continue;
    }
    quiet = lines ? 0 : quiet + 1;
    if (quiet >= kQuietIntervals) {
      pacing = false;
      quiet_();
    }
  }
}

}  // namespace wrenly::qt
