// The headless desktop: a simulated session inside the process that needs no display, answers
// its dialogs, and writes every effect to the event trace.
#pragma once

#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/headless/headless_config.h"
#include "platform/headless/headless_dialogs.h"
#include "platform/headless/headless_input.h"
#include "platform/headless/headless_menu_window.h"
#include "platform/headless/headless_programs.h"
#include "platform/headless/headless_resident.h"
#include "platform/headless/headless_screen.h"
#include "platform/headless/headless_session.h"
#include "platform/headless/headless_text_entry.h"
#include "platform/headless/headless_windows.h"
#include "platform/headless/key_schedule.h"
#include "platform/headless/trace.h"
#include "platform/headless/virtual_clock.h"

namespace wrenly::headless {

class HeadlessDesktop : public platform::Desktop {
 public:
  // A desktop that shares the operating-system layer `system`, which must outlive it. nullptr
  // with `error` set when the trace file cannot be created or the keyboard layout is unknown.
  // Keys scripted for virtual time 0 are down from the start.
  static std::unique_ptr<HeadlessDesktop> Create(HeadlessConfig config, platform::System& system,
                                                 std::string& error);

  platform::Clock& clock() override { return clock_; }
  platform::Input& input() override { return input_; }
  platform::Dialogs& dialogs() override { return dialogs_; }
  platform::Session& session() override { return session_; }
  platform::System& system() override { return system_; }
  platform::TopWindows& windows() override { return windows_; }
  platform::Screen& screen() override { return screen_; }
  platform::Clipboard& clipboard() override { return clipboard_; }
  platform::Programs& programs() override { return programs_; }
  platform::TextEntry& textEntry() override { return textEntry_; }
  platform::Sound& sound() override { return sound_; }
  platform::MenuWindow& menuWindow() override { return menuWindow_; }
  platform::Resident& resident() override { return resident_; }

 private:
  HeadlessDesktop(HeadlessConfig config, platform::System& system, std::unique_ptr<Trace> trace,
                  std::unique_ptr<platform::KeyboardLayout> layout);

  platform::System& system_;
  std::unique_ptr<Trace> trace_;
  HeadlessInput input_;
  KeySchedule keys_;
  VirtualClock clock_;
  HeadlessResident resident_;
  HeadlessSession session_;
  HeadlessDialogs dialogs_;
  HeadlessWindows windows_;
  HeadlessScreen screen_;
  HeadlessClipboard clipboard_;
  HeadlessPrograms programs_;
  HeadlessTextEntry textEntry_;
  HeadlessSound sound_;
  HeadlessMenuWindow menuWindow_;
};

}  // namespace wrenly::headless
