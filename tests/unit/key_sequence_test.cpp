// Playing key sequences on the headless desktop: a request to stop does not wait for the end of a
// long sequence.
#include "player/input/key_sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_desktop.h"
#include "player/core/player.h"
#include "test_desktop.h"

namespace wrenly::input {
namespace {

class KeySequenceTest : public ::testing::Test {
 protected:
  void Start(std::optional<headless::ScheduledStop> stop = std::nullopt) {
    headless::HeadlessConfig config;
    config.terminalDialogs = headless::TerminalDialogs::Never;
    config.trace.sink = [this](std::string_view line) { trace.emplace_back(line); };
    config.stop = stop;
    std::string error;
    desktop = headless::HeadlessDesktop::Create(std::move(config), test::TestSystem(), error);
    ASSERT_EQ(error, "");
    player = std::make_unique<core::Player>(*desktop);
  }

  std::vector<std::string> trace;
  std::unique_ptr<headless::HeadlessDesktop> desktop;
  std::unique_ptr<core::Player> player;
};

std::string Keys(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += i == 0 ? "a" : " a";
  return keys;
}

// The stop is due from the start, as a signal that came during the line: the first key goes
// out, and the run ends before the second.
TEST_F(KeySequenceTest, AStopRequestEndsTheSequenceBetweenKeys) {
  Start(headless::ScheduledStop{15, headless::StopMoment::Millisecond, 0});
  try {
    PlayKeySequence(player->synth, player->keyNames, player->errors, desktop->session(),
                    Keys(1000));
    FAIL() << "the sequence ran to its end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 143);
  }
  EXPECT_EQ(trace, (std::vector<std::string>{"key down 0x41 scan 0x00", "key up 0x41 scan 0x00"}));
}

}  // namespace
}  // namespace wrenly::input
