// The recorder's input, read on a thread of its own at the pace of its interval.
#pragma once

#include <functional>
#include <thread>

namespace wrenly::qt {

// While input comes, the pacer reads it once an interval: a key's press and release, or several
// keys, cost one wake-up, not one each. After a few quiet intervals it sleeps until the input's
// socket wakes it, and reads that first change at once. Being no part of Qt's event loop, it
// wakes nothing else.
class InputPacer {
 public:
  // `read` reads what has come and tells whether it made lines; `quiet` is told when the input
  // has paused and the pacer goes to sleep; `broken` when the input's connection has broken and
  // the pacer ends, as no input can come any more. All run on the pacer's thread.
  InputPacer(int inputFd, int intervalMs, std::function<bool()> read, std::function<void()> quiet,
             std::function<void()> broken);
  // Ends the thread after the read it may be in.
  ~InputPacer();
  InputPacer(const InputPacer&) = delete;
  InputPacer& operator=(const InputPacer&) = delete;

 private:
  void Run();

  int inputFd_;
  int intervalMs_;
  std::function<bool()> read_;
  std::function<void()> quiet_;
  std::function<void()> broken_;
  int endPipe_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace wrenly::qt
