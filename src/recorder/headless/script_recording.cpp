// The headless recorder: a scripted stream of input recorded as the window would record it.
#include "recorder/headless/script_recording.h"

#include "recorder/core/recording.h"

namespace wrenly::recorder {
namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

std::vector<std::string> RecordScript(const EventScript& script, const keys::KeyNameTable& names,
                                      const RecorderOptions& options) {
  Recording recording(names, options.selfClick);
  std::vector<std::string> lines;
  for (const ScriptStep& step : script.steps) {
    std::visit(
        Overloaded{[&](const InputEvent& event) { recording.Take(event, options.window, lines); },
                   [&](WindowAction action) {
                     switch (action) {
                       case WindowAction::Stop:
                         recording.Stop();
                         break;
                       case WindowAction::Resume:
                         recording.Resume(step.time, options.window, lines);
                         break;
                       case WindowAction::TimeCountOn:
                       case WindowAction::TimeCountOff:
                         recording.SetTimeCount(action == WindowAction::TimeCountOn);
                         break;
                     }
                   }},
        step.what);
  }
  return lines;
}

}  // namespace wrenly::recorder
