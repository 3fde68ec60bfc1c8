// One-line conditions whose tails are conditions again, to any depth.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_desktop.h"
#include "player/core/driver.h"
#include "player/core/player.h"
#include "test_desktop.h"

namespace wrenly::core {
namespace {

class ControlFlowTest : public ::testing::Test {
 protected:
  ControlFlowTest()
      : desktop(test::MakeTestDesktop(trace)), player(std::make_unique<Player>(*desktop)) {}

  // Runs a line outside any IF block and tells what it left in %0.
  std::string Run(std::string line) {
    player->variables.SetVariableAt(0, "");
    ExecuteLine(*player, std::move(line));
    return player->variables.GetVariableAt(0);
  }

  std::vector<std::string> trace;
  std::unique_ptr<headless::HeadlessDesktop> desktop;
  std::unique_ptr<Player> player;
};

TEST_F(ControlFlowTest, NestedOneLineConditionsRunTheTailOnlyWhenEveryConditionHolds) {
  struct Case {
    std::string line;
    std::string ran;
  };
  const Case cases[] = {
      {"IF (= 1 1) UNLESS (= 1 2) IF True SET %0 ran", "ran"},
      {"IF (= 1 1) UNLESS (= 1 1) SET %0 ran", ""},
      {"UNLESS (= 1 2) IF false SET %0 ran", ""},
      {"if (= 1 1) __unless no set %0 ran", "ran"},  // any letter case, "__" dropped
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.line), c.ran) << c.line;
}

TEST_F(ControlFlowTest, ABlockIfAsTheTailOpensItsBlock) {
  Run("IF (= 1 1) IF (= 1 2) THEN");
  EXPECT_EQ(player->driver.ifDepth, 1u);
  EXPECT_EQ(player->driver.ifStates[1], IfState::NoBranchYet);
}

// No recursion and no copy of the rest of the line per level: a line of 100,000 conditions runs.
TEST_F(ControlFlowTest, ConditionsNestedAHundredThousandDeepRunTheirCommand) {
  std::string line;
  for (int i = 0; i < 100000; ++i) line += "IF (= 1 1) ";
  EXPECT_EQ(Run(line + "SET %0 ran"), "ran");
}

}  // namespace
}  // namespace wrenly::core
