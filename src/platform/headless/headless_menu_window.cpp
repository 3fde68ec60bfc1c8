// The headless desktop's menu, file dialog and step display, each written to the trace.
#include "platform/headless/headless_menu_window.h"

#include <string>

#include "common/text/letter_case.h"
#include "common/text/sjis.h"

namespace wrenly::headless {

namespace {

std::string Place(const platform::Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// The first item whose caption begins with the typed character; ASCII letters match in either
// case, as they do in the systems' menus.
int ItemOfKey(std::string_view key, const std::vector<std::string>& captions) {
  const std::string_view typed = key.substr(0, text::jCharLength(key, 0));
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string_view first =
        std::string_view(captions[i]).substr(0, text::jCharLength(captions[i], 0));
    if (!typed.empty() && text::EqualsIgnoringCase(first, typed)) return static_cast<int>(i);
  }
  return -1;
}

int ItemOfCaption(std::string_view caption, const std::vector<std::string>& captions) {
  for (std::size_t i = 0; i < captions.size(); ++i) {
    if (captions[i] == caption) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

platform::MenuChoice HeadlessMenuWindow::ShowMenu(const platform::Rect& place,
                                                  const std::vector<std::string>& captions) {
  trace_.Write("menu " + Place(place));
  for (const std::string& caption : captions) trace_.Write("menu item " + trace_.Quote(caption));
  session_.BoxWaits();
  // An action that meets no item leaves the menu open for the next one.
  while (session_.StopRequested() == 0 && nextAction_ < script_.actions.size()) {
    const platform::MenuChoice choice = Act(script_.actions[nextAction_++], captions);
    if (choice.outcome != platform::MenuOutcome::Picked || choice.item >= 0) return choice;
  }
  if (session_.StopRequested() != 0) {
    trace_.Write("menu -> stopped");
    return {platform::MenuOutcome::Stopped, -1};
  }
  trace_.Write("menu -> dismissed");
  return {platform::MenuOutcome::Dismissed, -1};
}

platform::MenuChoice HeadlessMenuWindow::Act(const MenuAction& action,
                                             const std::vector<std::string>& captions) {
  using Kind = MenuAction::Kind;
  if (action.kind == Kind::Escape) {
    trace_.Write("menu escape -> dismissed");
    return {platform::MenuOutcome::Dismissed, -1};
  }
  const int item = action.kind == Kind::Key ? ItemOfKey(action.text, captions)
                                            : ItemOfCaption(action.text, captions);
  const std::string how = action.kind == Kind::Key ? "menu key " : "menu click ";
  trace_.Write(
      how + trace_.Quote(action.text) + " -> " +
      (item < 0 ? std::string("nothing") : trace_.Quote(captions[static_cast<std::size_t>(item)])));
  return {platform::MenuOutcome::Picked, item};
}

std::optional<std::string> HeadlessMenuWindow::AskOpenFile(std::string_view filter) {
  session_.BoxWaits();
  std::optional<std::string> chosen;
  if (session_.StopRequested() == 0 && nextFile_ < script_.files.size()) {
    chosen = script_.files[nextFile_++];
  }
  const bool stopped = session_.StopRequested() != 0;
  const std::string answer = stopped ? "stopped" : chosen ? trace_.Quote(*chosen) : "cancel";
  trace_.Write("file dialog " + trace_.Quote(filter) + " -> " + answer);
  return stopped ? std::nullopt : chosen;
}

void HeadlessMenuWindow::ShowStepDisplay(const platform::Rect& place, int fontSize) {
  trace_.Write("step display " + Place(place) + " font " + std::to_string(fontSize));
}

void HeadlessMenuWindow::AppendStepLine(std::string_view line) {
  trace_.Write("step " + trace_.Quote(line));
}

void HeadlessMenuWindow::EndStepDisplay(int width, int height) {
  trace_.Write("step display off " + std::to_string(width) + "x" + std::to_string(height));
}

}  // namespace wrenly::headless
