// The recorder on X11: XInput 2's raw events recorded into the Qt window, the colour and title
// tools, and the quit sequence.
#pragma once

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
  // All three outlive the recorder; Qt must run.
  X11Recorder(platform::System& system, platform::Desktop& desktop, x11::RawInput& input);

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
  void Show(const std::vector<std::string>& lines);

  platform::System& system_;
  platform::Desktop& desktop_;
  x11::RawInput& input_;
  std::string optionsPath_;
  RecorderOptions options_;
  keys::KeyNameTable names_;
  Recording recording_;
  QuitSequence quit_;
  qt::RecorderForm form_;
  bool quitting_ = false;
  std::vector<x11::RawChange> changes_;
  std::vector<std::string> lines_;
};

}  // namespace wrenly::recorder
