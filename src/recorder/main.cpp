// The recorder's program entry: without arguments its window on the desktop it was started in;
// with -events=FILE a scripted stream of input recorded on no desktop at all, the lines it gives
// written out, which is how its rules are tried without a display.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/keys/key_name_table.h"
#include "platform/headless/headless_input.h"
#include "platform/headless/keyboard_layouts.h"
#include "platform/native_system.h"
#include "recorder/core/recorder_options.h"
#include "recorder/headless/event_script.h"
#include "recorder/headless/script_recording.h"
#include "recorder/native_recorder.h"

namespace {

using namespace wrenly;

struct HeadlessArguments {
  std::string events;   // the script of input
  std::string lines;    // where the lines go; standard output when empty
  std::string options;  // the options file; the program folder's when empty
  std::string layout{headless::kDefaultKeyboardLayout};
};

constexpr std::string_view kUsage =
    "usage: scribbet, or scribbet -events=FILE [-lines=FILE] [-ini=FILE] [-layout=us|jp], or "
    "scribbet --version";

int Fail(std::string_view message) {
  std::fprintf(stderr, "scribbet: %.*s\n", static_cast<int>(message.size()), message.data());
  return 1;
}

// Empty when every argument was understood; otherwise the one that was not.
std::string ReadArguments(const std::vector<std::string>& arguments, HeadlessArguments& read) {
  const std::pair<std::string_view, std::string*> keys[] = {{"-events=", &read.events},
                                                            {"-lines=", &read.lines},
                                                            {"-ini=", &read.options},
                                                            {"-layout=", &read.layout}};
  for (const std::string& argument : arguments) {
    bool known = false;
    for (const auto& [key, value] : keys) {
      if (argument.starts_with(key)) {
        *value = argument.substr(key.size());
        known = true;
      }
    }
    if (!known) return argument;
  }
  return {};
}

// The program folder's options file, or the one named; a bare name is in the current folder, not
// where the system keeps INI files of bare names (the Windows folder).
std::string OptionsPath(const std::string& named, platform::System& system) {
  const std::string folder = system.ProgramFolder();
  if (named.empty()) return folder + std::string(recorder::kOptionsFileName);
  if (named.find_first_of("/\\:") != std::string::npos) return named;
  return system.CurrentFolder() + folder.back() + named;
}

std::string MacroLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

int RunHeadless(const HeadlessArguments& arguments, platform::System& system) {
  const auto layout = headless::MakeKeyboardLayout(arguments.layout);
  if (!layout) return Fail("no keyboard layout is named " + arguments.layout);
  const keys::KeyNameTable names = keys::BuildKeyNameTable(*layout, keys::KeyNameCase::Recorder);
  const platform::FileContents events = system.ReadFile(arguments.events);
  if (!events.read) {
    return Fail(arguments.events + ": " + (events.exists ? events.error : "no such file"));
  }
  const recorder::EventScript script = recorder::ParseEventScript(events.bytes, names);
  if (!script.error.empty()) return Fail(arguments.events + ": " + script.error);
  const std::string optionsPath = OptionsPath(arguments.options, system);
  const headless::ScreenSize screen;  // the simulated desktop's
  const recorder::RecorderOptions options =
      recorder::ReadRecorderOptions(system.profiles(), optionsPath, {screen.width, screen.height});
  const std::string bytes = MacroLines(recorder::RecordScript(script, names, options));
  if (arguments.lines.empty()) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : Fail("standard output refused the lines");
  }
  const platform::WriteOutcome written = system.WriteFile(arguments.lines, bytes);
  return written.written ? 0 : Fail(arguments.lines + ": " + written.error);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> given = platform::ProgramArguments(argc, argv);
  if (given.size() == 1 && given[0] == "--version") {
    std::puts("scribbet " WRENLY_VERSION);
    return 0;
  }
  const auto system = platform::MakeNativeSystem();
  HeadlessArguments arguments;
  const std::string unknown = ReadArguments(given, arguments);
  if (!unknown.empty()) return Fail("unknown argument " + unknown + "\n" + std::string(kUsage));
  if (arguments.events.empty()) return recorder::RunNativeRecorder(*system);
  return RunHeadless(arguments, *system);
}
