// The recorder in its window on a desktop: the input's changes recorded into the window, the
// colour and title tools, the quit sequence, and the window's place written back at the end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/keys/key_name_table.h"
#include "platform/desktop.h"
#include "platform/recorder_form.h"
#include "recorder/core/quit_sequence.h"
#include "recorder/core/recording.h"
#include "recorder/core/recovery_file.h"

namespace wrenly::recorder {

class WindowRecorder : public platform::RecorderFormOwner, public RecorderWindow {
 public:
  // Opens the desktop for a moment, for what the recorder reads of it (the screen's size, the
  // keyboard, a pixel, a title): a desktop kept open may hear every key on a connection of its
  // own, which would then have to be read as well.
  using DesktopOpener = std::function<std::unique_ptr<platform::Desktop>()>;
  using FormMaker = std::function<std::unique_ptr<platform::RecorderForm>(
      platform::RecorderFormOwner& owner, const platform::RecorderFormSpec& spec)>;

  // `system` and `input` outlive the recorder.
  WindowRecorder(platform::System& system, const DesktopOpener& openDesktop,
                 platform::RecorderInput& input, const FormMaker& makeForm);

  // Records until the window ends; returns the exit code, the window's place written back. A
  // recovery file left by an earlier run is loaded first, and said; a recording that a stop or a
  // fatal error ends before it was saved is kept in one.
  int Run();

  // The window's events.
  void InputReady() override;
  void Quit() override;
  void StopOrResume(bool stop) override;
  void TimeCount(bool on) override;
  void Colour() override;
  void Title() override;
  void Closed() override;
  void InputLost() override;
  void SessionEnding() override;
  int StopRequested() override;

  // What the quit sequence asks of the window.
  std::string MemoText() override { return form_->MemoText(); }
  std::optional<std::string> AskSavePath() override { return form_->AskSavePath(); }
  int AskMessageBox(std::string_view text, unsigned flags) override {
    return form_->AskMessageBox(text, flags);
  }

 private:
  // What the recorder reads of the desktop once, at start.
  struct DesktopFacts {
    platform::Size screen;
    keys::KeyNameTable names;
  };
  static DesktopFacts ReadDesktop(const DesktopOpener& openDesktop);
  void Show(const std::vector<std::string>& lines);
  void Recover();
  void WriteGeometry();
  void KeepUnsaved(int exitCode);

  platform::System& system_;
  DesktopOpener openDesktop_;
  platform::RecorderInput& input_;
  DesktopFacts desktop_;
  std::string optionsPath_;
  RecorderOptions options_;
  Recording recording_;
  QuitSequence quit_;
  RecoveryFile recovery_;
  std::unique_ptr<platform::RecorderForm> form_;
  bool quitting_ = false;
  bool saved_ = false;  // Wrenly.MAC holds the recording
  std::vector<platform::InputChange> changes_;
  std::vector<std::string> lines_;
};

}  // namespace wrenly::recorder
