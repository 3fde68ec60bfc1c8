// The headless desktop's questions at the terminal, as the process's standard input reads them.
// Each case runs in a child process, since a stop request stays for the process's life; a read
// that waits on is ended by the alarm.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "platform/dialogs.h"
#include "platform/headless/standard_streams.h"
#include "platform/headless/terminal_dialog.h"
#include "platform/posix/posix_system.h"
#include "platform/posix/stop_signals.h"

namespace wrenly::platform::posix {
namespace {

// Standard input becomes a pipe whose writer is kept open, so that only what is written comes.
int PipeAsStandardInput() {
  int ends[2];
  if (::pipe(ends) != 0 || ::dup2(ends[0], STDIN_FILENO) < 0) std::_Exit(3);
  ::close(ends[0]);
  return ends[1];
}

int Ask(PosixSystem& system) {
  std::ostringstream shown;
  return headless::AskOnTerminal(headless::StandardInput(system), shown, "t", "c", mb::kYesNo);
}

// A stop that comes after the question was shown and before its answer is read ends the read,
// which would otherwise wait for a line that no one types; the box takes its first button, which
// the caller puts aside for the stop.
TEST(TerminalQuestionDeathTest, AStopBeforeTheReadEndsTheQuestion) {
  EXPECT_EXIT(
      {
        ::alarm(10);
        PosixSystem system;
        PipeAsStandardInput();
        system.CatchStopRequests();
        ::raise(SIGTERM);
        std::_Exit(Ask(system) == id::kYes ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Without a stop the answers are read line by line, the second question taking the line that
// came with the first.
TEST(TerminalQuestionDeathTest, AnswersAreReadLineByLine) {
  EXPECT_EXIT(
      {
        ::alarm(10);
        PosixSystem system;
        const int writer = PipeAsStandardInput();
        system.CatchStopRequests();
        if (::write(writer, "n\ny\n", 4) != 4) std::_Exit(3);
        const bool answered = Ask(system) == id::kNo && Ask(system) == id::kYes;
        std::_Exit(answered ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace wrenly::platform::posix
