// The recorder's window in plain Win32: an edit control for the lines, the panel's buttons and
// check box, raw input handed to the recorder, the save dialog and message boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/recorder_form.h"
#include "platform/session.h"
#include "platform/win32/desktop/win32_recorder_input.h"

namespace wrenly::platform::win32 {

class Win32RecorderForm final : public RecorderForm {
 public:
  // Creates the window; raw input goes to `input`, and `session` tells of requests to stop. Both
  // outlive the form. `why` says what failed when Created() is false.
  Win32RecorderForm(RecorderFormOwner& owner, const RecorderFormSpec& spec,
                    Win32RecorderInput& input, Session& session);
  ~Win32RecorderForm() override;
  Win32RecorderForm(const Win32RecorderForm&) = delete;
  Win32RecorderForm& operator=(const Win32RecorderForm&) = delete;

  bool Created() const { return window_ != nullptr; }

  int Run() override;
  void End(int code) override;
  void Append(std::string_view line) override;
  std::string MemoText() override;
  Rect OuterRect() override;
  void After(int ms, std::function<void()> then) override;
  std::optional<std::string> AskSavePath() override;
  int AskMessageBox(std::string_view text, unsigned flags) override;

  // The window procedure's part for this window; a message it does not handle gives false.
  bool Handle(unsigned message, std::uintptr_t wParam, std::intptr_t lParam, std::intptr_t& result);

 private:
  void CreateControls();
  void Layout();
  void ShowPending();
  void Command(int id);

  RecorderFormOwner& owner_;
  Win32RecorderInput& input_;
  Session& session_;
  std::wstring caption_;
  int intervalMs_;
  struct Controls;
  std::unique_ptr<Controls> controls_;
  void* window_ = nullptr;  // HWND
  void* font_ = nullptr;    // HFONT
  std::wstring pending_;    // lines not shown yet, each ended by CR LF
  std::map<std::uintptr_t, std::function<void()>> afters_;
  std::uintptr_t nextAfter_ = 100;
  bool stopped_ = false;  // the stop button shows "再開(&S)"
};

}  // namespace wrenly::platform::win32
