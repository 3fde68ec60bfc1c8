// Programs on the headless desktop: nothing is started; the trace tells what would have been, and
// the desktop script whether a program starts and how long it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/trace.h"
#include "platform/programs.h"

namespace wrenly::headless {

// What the desktop script says of a program (EXEC's program word, or SHELL's document, in code
// page 932): it cannot be started, or it runs for so many milliseconds of virtual time.
struct ScriptedProgram {
  std::string name;
  bool refused = false;
  std::uint32_t runsMs = 0;
};

class HeadlessPrograms : public platform::Programs {
 public:
  HeadlessPrograms(Trace& trace, platform::Clock& clock, std::vector<ScriptedProgram> programs)
      : trace_(trace), clock_(clock), programs_(std::move(programs)) {}

  // Traced as `program "<command line>" -> started|refused`. A program the script does not
  // name starts and ends at once.
  platform::ProgramStart Start(std::string_view commandLine, bool waitFor) override;
  // Traced as `open "<document>" -> started|refused`.
  platform::ProgramStart Open(std::string_view document, bool waitFor) override;

 private:
  platform::ProgramStart Simulate(std::string_view what, std::string_view name,
                                  std::string_view line, bool waitFor);

  Trace& trace_;
  platform::Clock& clock_;
  std::vector<ScriptedProgram> programs_;
};

}  // namespace wrenly::headless
