// The simulated windows: titles, rectangles and a front-to-back order that activation changes.
#include "platform/headless/headless_windows.h"

#include <algorithm>
#include <utility>

namespace wrenly::headless {

HeadlessWindows::HeadlessWindows(Trace& trace, std::vector<HeadlessWindow> windows)
    : trace_(trace), windows_(std::move(windows)) {
  for (std::size_t i = 0; i < windows_.size(); ++i) zOrder_.push_back(i + 1);
}

const HeadlessWindow* HeadlessWindows::Find(platform::WindowId window) const {
  if (window == platform::kNoWindow || window > windows_.size()) return nullptr;
  return &windows_[window - 1];
}

platform::WindowId HeadlessWindows::Foreground() {
  return zOrder_.empty() ? platform::kNoWindow : zOrder_.front();
}

std::string HeadlessWindows::Title(platform::WindowId window) {
  const HeadlessWindow* w = Find(window);
  return w ? w->title : std::string();
}

platform::WindowId HeadlessWindows::FindByTitle(std::string_view title) {
  for (platform::WindowId id : zOrder_) {
    if (windows_[id - 1].title == title) return id;
  }
  return platform::kNoWindow;
}

std::optional<platform::Rect> HeadlessWindows::WindowRect(platform::WindowId window) {
  const HeadlessWindow* w = Find(window);
  if (!w) return std::nullopt;
  return w->rect;
}

bool HeadlessWindows::Activate(platform::WindowId window) {
  const HeadlessWindow* w = Find(window);
  if (!w) return false;
  trace_.Write("activate " + trace_.Quote(w->title));
  const auto place = std::find(zOrder_.begin(), zOrder_.end(), window);
  std::rotate(zOrder_.begin(), place, place + 1);
  return true;
}

platform::WindowId HeadlessWindows::WindowAt(platform::Point p) {
  for (platform::WindowId id : zOrder_) {
    if (platform::Contains(windows_[id - 1].rect, p)) return id;
  }
  return platform::kNoWindow;
}

}  // namespace wrenly::headless
