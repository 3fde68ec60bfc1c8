// The menu, file dialog and step display through the Qt module.
#include "platform/x11/x11_menu_window.h"

#include <chrono>
#include <thread>
#include <vector>

namespace wrenly::x11 {

namespace {

int StopRequestedOf(void* session) {
  return static_cast<platform::Session*>(session)->StopRequested();
}

// As often as the player looks at keys while it waits for one (readkey).
constexpr auto kKeyPoll = std::chrono::milliseconds(10);

bool AnyStillDown(const char (&held)[32], const char (&now)[32]) {
  for (int i = 0; i < 32; ++i) {
    if ((held[i] & now[i]) != 0) return true;
  }
  return false;
}

}  // namespace

const qt::ModuleTable* X11MenuWindow::Module(std::string_view what) {
  display_.Flush();  // what the macro did before arrives before the window
  const qt::ModuleTable* qt = qt_.Load();
  if (qt == nullptr) {
    notices_("the " + std::string(what) + " cannot be shown: " + qt_.why());
    return nullptr;
  }
  qt->watchStop(StopRequestedOf, &session_);
  return qt;
}

platform::MenuChoice X11MenuWindow::ShowMenu(const platform::Rect& place,
                                             const std::vector<std::string>& captions) {
  using platform::MenuOutcome;
  if (session_.StopRequested() != 0) return {MenuOutcome::Stopped, -1};
  const qt::ModuleTable* qt = Module("menu");
  if (qt == nullptr) return {MenuOutcome::Dismissed, -1};
  std::vector<const char*> texts;
  for (const std::string& caption : captions) texts.push_back(caption.c_str());
  const platform::WindowId cameFrom = windows_.Foreground();
  const int picked =
      qt->showMenu(place.left, place.top, place.right - place.left, place.bottom - place.top,
                   texts.data(), static_cast<int>(texts.size()), title_.c_str());
  display_.RestoreErrorHandler();
  if (session_.StopRequested() != 0) return {MenuOutcome::Stopped, -1};
  if (picked == -2) notices_("the menu cannot be shown: " + std::string(qt->lastError()));
  if (picked < 0) return {MenuOutcome::Dismissed, -1};
  // The window manager need not give the keyboard back when the menu's window goes; the macro
  // picked works in the window the user came from.
  if (cameFrom != platform::kNoWindow) windows_.Activate(cameFrom);
  if (!WaitUntilPickingKeysAreUp()) return {MenuOutcome::Stopped, -1};
  return {MenuOutcome::Picked, picked};
}

// The key that picked an entry is still down when the menu closes: a press of that key which the
// entry sends would find it down already and be lost. The entry starts once the keys held at the
// choice are up; false when a stop came first.
bool X11MenuWindow::WaitUntilPickingKeysAreUp() {
  char held[32] = {};
  XQueryKeymap(display_.get(), held);
  for (;;) {
    if (session_.StopRequested() != 0) return false;
    char now[32] = {};
    if (display_.lost()) return true;
    XQueryKeymap(display_.get(), now);
    if (!AnyStillDown(held, now)) return true;
    std::this_thread::sleep_for(kKeyPoll);
  }
}

std::optional<std::string> X11MenuWindow::AskOpenFile(std::string_view filter) {
  if (session_.StopRequested() != 0) return std::nullopt;
  const qt::ModuleTable* qt = Module("file dialog");
  if (qt == nullptr) return std::nullopt;
  const std::string filterZ(filter);
  const char* chosen = qt->askOpenFile(filterZ.c_str());
  display_.RestoreErrorHandler();
  if (chosen == nullptr || session_.StopRequested() != 0) return std::nullopt;
  return std::string(chosen);
}

void X11MenuWindow::ShowStepDisplay(const platform::Rect& place, int fontSize) {
  const qt::ModuleTable* qt = Module("step display");
  if (qt == nullptr) return;
  stepShown_ = qt->showStepDisplay(place.left, place.top, place.right - place.left,
                                   place.bottom - place.top, fontSize, title_.c_str());
  display_.RestoreErrorHandler();
  if (!stepShown_) notices_("the step display cannot be shown: " + std::string(qt->lastError()));
}

void X11MenuWindow::AppendStepLine(std::string_view line) {
  if (!stepShown_) return;
  const std::string lineZ(line);
  qt_.Load()->appendStepLine(lineZ.c_str());
}

void X11MenuWindow::EndStepDisplay(int width, int height) {
  if (stepShown_) qt_.Load()->endStepDisplay(width, height);
}

}  // namespace wrenly::x11
