// The recorder in its window on a desktop: the input's changes recorded into the window, the
// colour and title tools, the quit sequence, and the window's place written back at the end.
#include "recorder/window/window_recorder.h"

#include <algorithm>
#include <cstdio>

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "platform/dialogs.h"
#include "recorder/core/recorder_options.h"

namespace wrenly::recorder {
namespace {

// A session that ends is a request to stop, as the signal that a logoff sends elsewhere (SIGTERM).
constexpr int kSessionEndExitCode = 128 + 15;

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

WindowRecorder::DesktopFacts WindowRecorder::ReadDesktop(const DesktopOpener& openDesktop) {
  const std::unique_ptr<platform::Desktop> desktop = openDesktop();
  return {desktop->screen().ScreenSize(),
          keys::BuildKeyNameTable(desktop->input(), keys::KeyNameCase::Recorder)};
}

WindowRecorder::WindowRecorder(platform::System& system, const DesktopOpener& openDesktop,
                               platform::RecorderInput& input, const FormMaker& makeForm)
    : system_(system),
      openDesktop_(openDesktop),
      input_(input),
      desktop_(ReadDesktop(openDesktop)),
      optionsPath_(system.ProgramFolder() + std::string(kOptionsFileName)),
      options_(ReadRecorderOptions(system.profiles(), optionsPath_, desktop_.screen)),
      recording_(desktop_.names, options_.selfClick),
      quit_(system, system.ProgramFolder(), options_),
      recovery_(system, system.ProgramFolder()),
      form_(makeForm(*this, {kCaption, options_.window, options_.interval})) {}

int WindowRecorder::Run() {
  form_->After(0, [this] { Recover(); });
  const int code = form_->Run();
  KeepUnsaved(code);
  WriteGeometry();
  return code;
}

void WindowRecorder::WriteGeometry() {
  const platform::WriteOutcome written =
      WriteWindowGeometry(system_.profiles(), optionsPath_, form_->OuterRect(), desktop_.screen);
  if (!written.written) {
    std::fprintf(stderr, "scribbet: %s: %s\n", optionsPath_.c_str(), written.error.c_str());
  }
}

// Nothing after this returns is sure to run: what a stop would keep is kept now.
void WindowRecorder::SessionEnding() {
  KeepUnsaved(kSessionEndExitCode);
  WriteGeometry();
  saved_ = true;  // kept once; the end that may follow keeps nothing more
  form_->End(kSessionEndExitCode);
}

// The lines go in before the box says where they came from, so that the user sees them behind it.
void WindowRecorder::Recover() {
  const std::optional<std::vector<std::string>> lines = recovery_.Lines();
  if (!lines) return;
  Show(*lines);
  form_->After(0, [this] {
    form_->AskMessageBox(
        recovery_.path() + text::Sjis(" に前回保存されなかった記録があったので、読み込みました"),
        platform::mb::kSetForeground | platform::mb::kIconInformation);
  });
}

// A stop signal (a logoff sends one) or a fatal error must not throw away what was recorded; the
// close box is the user's own choice to keep nothing. The input that came before the end is
// still recorded.
void WindowRecorder::KeepUnsaved(int exitCode) {
  if (exitCode == 0 || saved_) return;
  InputReady();
  const platform::WriteOutcome kept = recovery_.Keep(form_->MemoText());
  if (!kept.written) {
    std::fprintf(stderr, "scribbet: %s: %s\n", recovery_.path().c_str(), kept.error.c_str());
  }
}

void WindowRecorder::InputReady() {
  changes_.clear();
  input_.Drain(changes_);
  if (quitting_) return;  // the quit button stops recording for good
  lines_.clear();
  const platform::Rect window = form_->OuterRect();
  for (const platform::InputChange& change : changes_) {
    recording_.Take({change.vk, change.down, change.pointer, change.time}, window, lines_);
  }
  Show(lines_);
}

void WindowRecorder::Show(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) form_->Append(line);
}

void WindowRecorder::Quit() {
  InputReady();  // what came before the click is still recorded
  quitting_ = true;
  const QuitEnd end = quit_.Run(*this);
  if (end == QuitEnd::Ended) {
    saved_ = true;
    recovery_.Forget();
  }
  // A stop that came while a box or the save dialog was open ends the recorder as a stop does.
  if (const int code = StopRequested()) {
    form_->End(code);
    return;
  }
  switch (end) {
    case QuitEnd::Ended:
      form_->End(0);
      break;
    case QuitEnd::Fatal:
      form_->End(1);
      break;
    case QuitEnd::StayOpen:
      break;
  }
}

void WindowRecorder::StopOrResume(bool stop) {
  InputReady();
  if (stop) {
    recording_.Stop();
    return;
  }
  lines_.clear();
  recording_.Resume(input_.LastTime(), form_->OuterRect(), lines_);
  Show(lines_);
}

void WindowRecorder::TimeCount(bool on) {
  InputReady();
  recording_.SetTimeCount(on);
}

void WindowRecorder::Colour() {
  form_->After(options_.toolDelay, [this] {
    const std::unique_ptr<platform::Desktop> desktop = openDesktop_();
    if (!desktop) return;
    const platform::Colour colour = desktop->screen().Pixel(desktop->input().GetPointer());
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(colour));
    form_->Append(std::string("; Color=\"") + hex + "\"");
  });
}

void WindowRecorder::Title() {
  form_->After(options_.toolDelay, [this] {
    const std::unique_ptr<platform::Desktop> desktop = openDesktop_();
    if (!desktop) return;
    platform::TopWindows& windows = desktop->windows();
    form_->Append("; Title=\"" + CutTitle(windows.Title(windows.Foreground())) + "\"");
  });
}

void WindowRecorder::Closed() { form_->End(0); }

// A recorder that goes on showing its window while it records nothing would look as if it worked.
void WindowRecorder::InputLost() {
  if (quitting_) return;
  quitting_ = true;
  ReportFatal(*this, text::Sjis("入力の接続が切れたため、記録を続けられません"));
  form_->End(1);
}

int WindowRecorder::StopRequested() { return system_.stopRequest().ExitCode(); }

}  // namespace wrenly::recorder
