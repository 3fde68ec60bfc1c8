// Choosing and building the desktop the player runs on.
#include "player/shell/desktop_choice.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/answers.h"
#include "platform/headless/desktop_script.h"
#include "platform/headless/headless_desktop.h"
#include "platform/x11_desktop.h"

namespace wrenly::shell {

namespace {

std::unique_ptr<platform::Desktop> MakeHeadlessDesktop(const DesktopChoice& choice) {
  headless::HeadlessConfig config;
  config.trace.file = choice.traceFile;
  if (choice.traceCp932) config.trace.encoding = headless::TraceEncoding::Cp932;
  std::string error = headless::ParseAnswerList(choice.answers, config.answers);
  if (error.empty() && !choice.desktopScript.empty()) {
    error = headless::LoadDesktopScript(choice.desktopScript, config);
  }
  std::unique_ptr<platform::Desktop> desktop;
  if (error.empty()) desktop = headless::HeadlessDesktop::Create(std::move(config), error);
  if (!desktop) std::fprintf(stderr, "wrenly: %s\n", error.c_str());
  return desktop;
}

}  // namespace

std::unique_ptr<platform::Desktop> MakeDesktop(const DesktopChoice& choice) {
  if (!choice.headless) {
    std::string why;
    if (auto desktop = platform::OpenX11Desktop(why)) return desktop;
    // A display that was named but cannot be reached is worth a word: the run that follows only
    // simulates its input.
    if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
      std::fprintf(stderr, "wrenly: %s; the simulated desktop runs the macro instead\n",
                   why.c_str());
    }
  }
  return MakeHeadlessDesktop(choice);
}

}  // namespace wrenly::shell
