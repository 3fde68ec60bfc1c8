// The recorder on X11: XInput 2's raw events recorded into the Qt window, the colour and title
// tools, and the quit sequence.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/keys/key_name_table.h"
#include "platform/desktop.h"
#include "platform/qt/recorder_form.h"
#include "platform/x11/x11_raw_input.h"
#include "recorder/core/quit_sequence.h"
#include "recorder/core/recording.h"

namespace wrenly::recorder {

class X11Recorder : public qt::RecorderFormOwner, public RecorderWindow {
 public:
  // Opens the desktop for a moment: its own connection hears every key too, which a recorder
  // that kept it open would have to read as well.
  using DesktopOpener = std::function<std::unique_ptr<platform::Desktop>()>;

  // `system` and `input` outlive the recorder; `openDesktop` gives a desktop each time; Qt must
  // run.
  X11Recorder(platform::System& system, const DesktopOpener& openDesktop, x11::RawInput& input);

  // Records until the window ends; returns the exit code, the window's place written back.
  int Run();

  // The window's events.
  void InputReady() override;
  void Quit() override;
  void StopOrResume(bool stop) override;
  void TimeCount(bool on) override;
  void Colour() override;
  void Title() override;
  void Closed() override;
  int StopRequested() override;

  // What the quit sequence asks of the window.
  std::string MemoText() override { return form_.MemoText(); }
  std::optional<std::string> AskSavePath() override { return form_.AskSavePath(); }
  int AskMessageBox(std::string_view text, unsigned flags) override {
    return form_.AskMessageBox(text, flags);
  }

 private:
  // What the recorder reads of the desktop once, at start.
  struct DesktopFacts {
    platform::Size screen;
    keys::KeyNameTable names;
  };
  static DesktopFacts ReadDesktop(const DesktopOpener& openDesktop);
  void Show(const std::vector<std::string>& lines);

  platform::System& system_;
  DesktopOpener openDesktop_;
  x11::RawInput& input_;
  DesktopFacts desktop_;
  std::string optionsPath_;
  RecorderOptions options_;
  Recording recording_;
  QuitSequence quit_;
  qt::RecorderForm form_;
  bool quitting_ = false;
  std::vector<x11::RawChange> changes_;
  std::vector<std::string> lines_;
};

}  // namespace wrenly::recorder
