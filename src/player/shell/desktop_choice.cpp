// Choosing and building the desktop the player runs on.
#include "player/shell/desktop_choice.h"

#include <cstdio>
#include <string>

#include "platform/dialog_rules/answers.h"
#include "platform/headless/desktop_script.h"
#include "platform/headless/headless_desktop.h"
#include "platform/native_desktop.h"

namespace wrenly::shell {

namespace {

std::unique_ptr<platform::Desktop> MakeHeadlessDesktop(const DesktopChoice& choice,
                                                       platform::System& system) {
  headless::HeadlessConfig config;
  config.trace.file = choice.traceFile;
  if (choice.traceCp932) config.trace.encoding = headless::TraceEncoding::Cp932;
  std::string error = dialog_rules::ParseAnswerList(choice.answers, config.answers);
  if (error.empty() && !choice.desktopScript.empty()) {
    error = headless::LoadDesktopScript(system, choice.desktopScript, config);
  }
  std::unique_ptr<platform::Desktop> desktop;
  if (error.empty()) desktop = headless::HeadlessDesktop::Create(std::move(config), system, error);
  if (!desktop) std::fprintf(stderr, "wrenly: %s\n", error.c_str());
  return desktop;
}

}  // namespace

std::unique_ptr<platform::Desktop> MakeDesktop(const DesktopChoice& choice,
                                               platform::System& system) {
  if (!choice.headless) {
    platform::NoNativeDesktop absence;
    if (auto desktop = platform::OpenNativeDesktop(system, absence)) return desktop;
    if (absence.worthSaying) {
      std::fprintf(stderr, "wrenly: %s; the simulated desktop runs the macro instead\n",
                   absence.why.c_str());
    }
  }
  return MakeHeadlessDesktop(choice, system);
}

}  // namespace wrenly::shell
