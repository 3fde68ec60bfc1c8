// Program entry: the single-instance check, the first-time initialisation, the mode, and the one
// shutdown path that every end of the player takes.
#include "player/shell/startup.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "common/text/encoding.h"
#include "platform/native_system.h"
#include "player/core/argument_values.h"
#include "player/core/commands.h"
#include "player/core/driver.h"
#include "player/core/player.h"
#include "player/expr/random_generator.h"
#include "player/shell/check_mode.h"
#include "player/shell/command_line.h"
#include "player/shell/desktop_choice.h"
#include "player/shell/menu_mode.h"
#include "player/shell/options.h"
#include "player/shell/resident_mode.h"

namespace wrenly::shell {

namespace {

constexpr const char* kInstanceLockName = "wrenly /tsr";

void ApplyOptions(core::Player& player, const PlayerOptions& options) {
  player.env.options.funcError = options.func_error;
  player.env.options.varError = options.var_error;
  player.driver.autoDelayMs = options.autodelay;
  player.driver.autoDelaySkip = options.autodelay_skip;
  player.synth.sendInput = options.sendinput;
  player.autoPaste = options.autopaste;
}

// Entry N of the variable table gets the value; entries past the last one do not exist.
void ApplyPresets(core::Player& player, const CommandLine& line) {
  for (const auto& [position, value] : line.presets) {
    if (position < player.variables.Size()) player.variables.SetVariableAt(position, value);
  }
}

// The main window's shutdown: nothing the macro held stays held, nothing stays blocked, what was
// written to the numbered files reaches them, the loaded pictures are freed, and resident mode
// lets go of the joysticks, the tray and the hotkeys. False when a
// file could not be written.
bool Shutdown(core::Player& player) {
  player.synth.ReleaseHeld();
  player.desktop.input().BlockInput(false);
  player.graphs.FreeAll();
  const bool written = core::CloseOpenFiles(player);
  EndResidentMode(player);
  return written;
}

// The step display's place and the menu window's size; a one-shot run uses them as well, so that
// STEP ON shows where the options say.
void ApplyWindowOptions(core::Player& player, PlayerOptions& options) {
  const platform::Size screen = player.desktop.screen().ScreenSize();
  ReadStepGeometry(player.desktop.system(), player.desktop.system().ProgramFolder(), screen.width,
                   screen.height, options);
  player.desktop.menuWindow().SetTitle(core::kCaption);
  core::StepState& step = player.step;
  step.place = {options.step_left, options.step_top,
                core::WrappingAdd(options.step_left, options.step_width),
                core::WrappingAdd(options.step_top, options.step_height)};
  step.fontSize = options.step_fontsize;
  step.menuWidth = options.menu_width;
  step.menuHeight = options.menu_height;
}

void RunMode(core::Player& player, const CommandLine& line, PlayerOptions& options) {
  if (line.resident) RunResidentMode(player, options, line.fileArgument);
  if (line.fileArgument.empty()) RunMenuMode(player, options);
  core::RunMacro(player, line.fileArgument);
}

// The run state that the first-time initialisation sets besides the tables.
void InitialiseRunState(core::Player& player) {
  player.env.loadLocale = [&player] {
    player.dateLocale = player.desktop.system().UserDateLocale();
    return &player.dateLocale;
  };
  expr::SeedRandom(player.env, expr::StartingSeed(player.desktop.clock()));
}

// However the program took its way out, a stop requested from outside is why it ended.
int ExitCode(platform::Desktop& desktop, int exitCode) {
  const int stopExitCode = desktop.session().StopRequested();
  return stopExitCode != 0 ? stopExitCode : exitCode;
}

// Anything else that unwinds to here (memory exhausted, say) still ends in order: reported,
// then the same shutdown as every other end.
int EndUnexpectedly(core::Player& player, const char* what) {
  try {
    player.errors.ReportError(text::Sjis("予期しないエラーのためマクロを中断します : ") + what,
                              true);
  } catch (const ProgramEnd&) {
  } catch (const std::exception&) {
  }
  return 1;
}

int Run(platform::Desktop& desktop, const CommandLine& line, core::MacroEncoding encoding) {
  desktop.system().CatchStopRequests();
  core::Player player(desktop);
  player.macroEncoding = encoding;
  int exitCode = 0;
  try {
    InitialiseRunState(player);
    const std::string folder = desktop.system().ProgramFolder();
    PlayerOptions options =
        ReadPlayerOptions(desktop.system(), folder, player.errors, desktop.dialogs());
    ApplyOptions(player, options);
    ApplyWindowOptions(player, options);
    ApplyPresets(player, line);
    RunMode(player, line, options);
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;
  } catch (const std::exception& unexpected) {
    exitCode = EndUnexpectedly(player, unexpected.what());
  }
  exitCode = ExitCode(desktop, exitCode);
  // Lines lost on the way out make a run that would have ended well a failed one.
  if (!Shutdown(player) && exitCode == 0) exitCode = 1;
  return exitCode;
}

}  // namespace

int RunPlayer(std::vector<std::string> args) {
  DesktopChoice choice = TakeDesktopOptions(args);
  if (choice.help) {
    std::fputs(kHelpText, stdout);
    return 0;
  }
  if (choice.version) {
    std::puts("wrenly " WRENLY_VERSION);
    return 0;
  }
  for (const std::string& unknown : choice.errors) {
    std::fprintf(stderr, "wrenly: unknown option %s (see --help)\n", unknown.c_str());
  }
  if (!choice.errors.empty()) return 2;
  if (choice.check) return RunCheckMode(args, choice.macroEncoding);
  const std::unique_ptr<platform::System> os = platform::MakeNativeSystem();
  std::unique_ptr<platform::Desktop> desktop = MakeDesktop(choice, *os);
  if (!desktop) return 2;
  platform::System& system = *os;
  CommandLine line =
      ParseCommandLine(args, system.PathsIgnoreCase() ? PathCase::Upper : PathCase::AsWritten);
  // A start that goes resident takes the lock in one step, and a take that fails means another
  // holds it: looked at first and taken after, two starts at once could both go resident.
  std::unique_ptr<platform::InstanceLock> lock;
  if (line.resident) lock = system.TakeLock(kInstanceLockName);
  if (line.resident ? lock == nullptr : system.LockHeld(kInstanceLockName)) {
    desktop->dialogs().AskMessageBox(text::Sjis("既に常駐しています"), "wrenly",
                                     platform::mb::kSetForeground);
    return 0;
  }
  return Run(*desktop, line, choice.macroEncoding);
}

}  // namespace wrenly::shell
