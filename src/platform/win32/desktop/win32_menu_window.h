// The player's own window on Windows: a plain Win32 window that drops a popup menu, the system's
// file-open dialog, and an EDIT control as the step display's memo.
#pragma once

#include <windows.h>

#include <string>

#include "platform/menu_window.h"
#include "platform/session.h"

namespace wrenly::platform::win32 {

class Win32MenuWindow final : public MenuWindow {
 public:
  explicit Win32MenuWindow(Session& session) : session_(session) {}
  ~Win32MenuWindow() override;
  Win32MenuWindow(const Win32MenuWindow&) = delete;
  Win32MenuWindow& operator=(const Win32MenuWindow&) = delete;

  void SetTitle(std::string_view title) override;
  MenuChoice ShowMenu(const Rect& place, const std::vector<std::string>& captions) override;
  std::optional<std::string> AskOpenFile(std::string_view filter) override;
  void ShowStepDisplay(const Rect& place, int fontSize) override;
  void AppendStepLine(std::string_view line) override;
  void EndStepDisplay(int width, int height) override;

 private:
  // The window, made at the first use; nullptr when the system refused it.
  HWND Window();

  Session& session_;
  std::wstring title_;
  HWND window_ = nullptr;
  HWND memo_ = nullptr;
  HFONT font_ = nullptr;
};

}  // namespace wrenly::platform::win32
