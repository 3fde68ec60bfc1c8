// Fuzzes the macro loader: any bytes as a macro file, cut into lines and preprocessed.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/headless/headless_desktop.h"
#include "platform/native_system.h"
#include "player/core/loader.h"
#include "player/core/player.h"

namespace {

// Relative INCLUDE names then find nothing: the loader's own handling is what is fuzzed.
std::unique_ptr<wrenly::headless::HeadlessDesktop> MakeDesktop() {
  char folder[] = "/tmp/wrenly-fuzz-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
  wrenly::headless::HeadlessConfig config;
  config.terminalDialogs = wrenly::headless::TerminalDialogs::Never;
  config.trace.sink = [](std::string_view) {};
  std::string error;
  static const auto system = wrenly::platform::MakeNativeSystem();
  return wrenly::headless::HeadlessDesktop::Create(std::move(config), *system, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto desktop = MakeDesktop();
  wrenly::core::Player player(*desktop);
  std::string_view contents(reinterpret_cast<const char*>(data), size);
  try {
    for (const std::string& line : wrenly::core::SplitMacroLines(contents)) {
      wrenly::core::PreprocessLine(player, line);
    }
    for (int i = 0; i < player.program.Size(); ++i) player.program.Line(i, player.errors);
  } catch (const wrenly::ProgramEnd&) {
  }
  return 0;
}
