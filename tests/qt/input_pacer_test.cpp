// The recorder's input pacer: a connection that breaks is told, not left as a reader that waits
// for ever while the window goes on as if it recorded.
#include "platform/qt/input_pacer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>

namespace wrenly::qt {
namespace {

TEST(InputPacer, ABrokenConnectionIsToldOnce) {
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  std::promise<void> told;
  std::atomic<int> broken = 0;
  std::atomic<int> reads = 0;
  {
    InputPacer pacer(
        ends[0], 5,
        [&] {
          ++reads;
          return false;
        },
        [] {},
        [&] {
          if (++broken == 1) told.set_value();
        });
    ASSERT_EQ(::write(ends[1], "x", 1), 1);  // some input first, then the break
    ::close(ends[1]);
    ASSERT_EQ(told.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
  }
  EXPECT_EQ(broken, 1);
  EXPECT_GE(reads, 1);
  ::close(ends[0]);
}

}  // namespace
}  // namespace wrenly::qt
