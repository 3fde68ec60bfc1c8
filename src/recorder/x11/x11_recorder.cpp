// The recorder on X11: XInput 2's raw events recorded into the Qt window, the colour and title
// tools, and the quit sequence.
#include "recorder/x11/x11_recorder.h"

#include <algorithm>
#include <cstdio>

#include "common/text/sjis.h"
#include "recorder/core/recorder_options.h"

namespace wrenly::recorder {
namespace {

// GetWindowTextA's buffer of 256 bytes keeps 255, never half a character.
constexpr std::size_t kLongestTitle = 255;

std::string CutTitle(const std::string& title) {
  std::size_t end = 0;
  while (end < title.size()) {
    const std::size_t length = std::max<std::size_t>(1, text::jCharLength(title, end));
    if (end + length > kLongestTitle) break;
    end += length;
  }
  return title.substr(0, end);
}

}  // namespace

X11Recorder::DesktopFacts X11Recorder::ReadDesktop(const DesktopOpener& openDesktop) {
  const std::unique_ptr<platform::Desktop> desktop = openDesktop();
  return {desktop->screen().ScreenSize(),
          keys::BuildKeyNameTable(desktop->input(), keys::KeyNameCase::Recorder)};
}

X11Recorder::X11Recorder(platform::System& system, const DesktopOpener& openDesktop,
                         x11::RawInput& input)
    : system_(system),
      openDesktop_(openDesktop),
      input_(input),
      desktop_(ReadDesktop(openDesktop)),
      optionsPath_(system.ProgramFolder() + std::string(kOptionsFileName)),
      options_(ReadRecorderOptions(system.profiles(), optionsPath_, desktop_.screen)),
      recording_(desktop_.names, options_.selfClick),
      quit_(system, system.ProgramFolder(), options_),
      form_(*this, kCaption, options_.window, options_.interval, input.Fd()) {}

int X11Recorder::Run() {
  const int code = form_.Run();
  const platform::WriteOutcome written =
      WriteWindowGeometry(system_.profiles(), optionsPath_, form_.OuterRect(), desktop_.screen);
  if (!written.written) {
    std::fprintf(stderr, "scribbet: %s: %s\n", optionsPath_.c_str(), written.error.c_str());
  }
  return code;
}

void X11Recorder::InputReady() {
  changes_.clear();
  input_.Drain(changes_);
  if (quitting_) return;  // the quit button stops recording for good
  lines_.clear();
  const platform::Rect window = form_.OuterRect();
  for (const x11::RawChange& change : changes_) {
    recording_.Take({change.vk, change.down, change.pointer, change.time}, window, lines_);
  }
  Show(lines_);
}

void X11Recorder::Show(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) form_.Append(line);
}

void X11Recorder::Quit() {
  InputReady();  // what came before the click is still recorded
  quitting_ = true;
  switch (quit_.Run(*this)) {
    case QuitEnd::Ended:
      form_.End(0);
      break;
    case QuitEnd::Fatal:
      form_.End(1);
      break;
    case QuitEnd::StayOpen:
      break;
  }
}

void X11Recorder::StopOrResume(bool stop) {
  InputReady();
  if (stop) {
    recording_.Stop();
    return;
  }
  lines_.clear();
  recording_.Resume(input_.LastTime(), form_.OuterRect(), lines_);
  Show(lines_);
}

void X11Recorder::TimeCount(bool on) {
  InputReady();
  recording_.SetTimeCount(on);
}

void X11Recorder::Colour() {
  form_.After(options_.toolDelay, [this] {
    const std::unique_ptr<platform::Desktop> desktop = openDesktop_();
    if (!desktop) return;
    const platform::Colour colour = desktop->screen().Pixel(desktop->input().GetPointer());
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(colour));
    form_.Append(std::string("; Color=\"") + hex + "\"");
  });
}

void X11Recorder::Title() {
  form_.After(options_.toolDelay, [this] {
    const std::unique_ptr<platform::Desktop> desktop = openDesktop_();
    if (!desktop) return;
    platform::TopWindows& windows = desktop->windows();
    form_.Append("; Title=\"" + CutTitle(windows.Title(windows.Foreground())) + "\"");
  });
}

void X11Recorder::Closed() { form_.End(0); }

int X11Recorder::StopRequested() { return system_.stopRequest().ExitCode(); }

}  // namespace wrenly::recorder
