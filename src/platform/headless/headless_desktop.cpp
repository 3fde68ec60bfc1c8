// Building the headless desktop from its configuration.
#include "platform/headless/headless_desktop.h"

#include <utility>

#include "platform/headless/standard_streams.h"

namespace wrenly::headless {

std::unique_ptr<HeadlessDesktop> HeadlessDesktop::Create(HeadlessConfig config,
                                                         platform::System& system,
                                                         std::string& error) {
  auto layout = MakeKeyboardLayout(config.layout);
  if (!layout) {
    error = "unknown keyboard layout \"" + config.layout + "\" (us, jp)";
    return nullptr;
  }
  auto trace = Trace::Open(std::move(config.trace), system.files(), error);
  if (!trace) return nullptr;
  return std::unique_ptr<HeadlessDesktop>(
      new HeadlessDesktop(std::move(config), system, std::move(trace), std::move(layout)));
}

HeadlessDesktop::HeadlessDesktop(HeadlessConfig config, platform::System& system,
                                 std::unique_ptr<Trace> trace,
                                 std::unique_ptr<platform::KeyboardLayout> layout)
    : system_(system),
      trace_(std::move(trace)),
      input_(*trace_, std::move(layout), config.screen, config.pointer),
      keys_(input_, config.keys),
      clock_(*trace_, keys_, config.clockStart ? *config.clockStart : system.LocalNow(),
             config.randomSeed),
      resident_(*trace_, clock_, std::move(config.resident), config.stop),
      session_(*trace_, keys_, clock_, resident_, system.stopRequest(), config.stop),
      dialogs_(*trace_, session_, std::move(config.answers), std::move(config.inputs),
               config.terminalDialogs == TerminalDialogs::WhenAttended && system.TerminalAttended()
                   ? &StandardInput(system)
                   : nullptr,
               dialog_rules::NoticesOnStandardError()),
      windows_(*trace_, std::move(config.windows)),
      screen_(*trace_, config.screen, std::move(config.paints)),
      clipboard_(*trace_, std::move(config.clipboard)),
      programs_(*trace_, clock_, std::move(config.programs)),
      textEntry_(*trace_, windows_, config.imeOpen),
      sound_(*trace_),
      menuWindow_(*trace_, session_, std::move(config.menu)) {
  resident_.AttachSession(session_);
  keys_.ApplyTime(0);
}

}  // namespace wrenly::headless
