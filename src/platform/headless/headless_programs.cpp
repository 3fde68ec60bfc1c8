// Simulated programs: a start that the script may refuse, and a run that lasts in virtual time.
#include "platform/headless/headless_programs.h"

#include <algorithm>
#include <memory>

#include "common/text/command_line.h"

namespace wrenly::headless {

namespace {

// Runs until the virtual clock has moved on by its time; the clock wraps as the tick does.
class SimulatedProgram : public platform::StartedProgram {
 public:
  SimulatedProgram(platform::Clock& clock, std::uint32_t runsMs)
      : clock_(clock), start_(clock.Milliseconds()), runsMs_(runsMs) {}
  bool Running() override { return clock_.Milliseconds() - start_ < runsMs_; }

 private:
  platform::Clock& clock_;
  std::uint32_t start_;
  std::uint32_t runsMs_;
};

}  // namespace

platform::ProgramStart HeadlessPrograms::Start(std::string_view commandLine, bool waitFor) {
  const std::vector<std::string> words = text::SplitCommandLine(commandLine);
  return Simulate("program", words.empty() ? std::string_view() : words.front(), commandLine,
                  waitFor);
}

platform::ProgramStart HeadlessPrograms::Open(std::string_view document, bool waitFor) {
  return Simulate("open", document, document, waitFor);
}

platform::ProgramStart HeadlessPrograms::Simulate(std::string_view what, std::string_view name,
                                                  std::string_view line, bool waitFor) {
  const auto scripted = std::find_if(programs_.begin(), programs_.end(),
                                     [name](const ScriptedProgram& p) { return p.name == name; });
  const bool refused = name.empty() || (scripted != programs_.end() && scripted->refused);
  trace_.Write(std::string(what) + " " + trace_.Quote(line) +
               (refused ? " -> refused" : " -> started"));
  platform::ProgramStart start;
  start.started = !refused;
  if (start.started && waitFor) {
    const std::uint32_t runsMs = scripted != programs_.end() ? scripted->runsMs : 0;
    start.program = std::make_unique<SimulatedProgram>(clock_, runsMs);
  }
  return start;
}

}  // namespace wrenly::headless
