// The headless desktop's windows: a scripted list, front to back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/headless/trace.h"
#include "platform/top_windows.h"

namespace wrenly::headless {

struct HeadlessWindow {
  std::string title;  // code page 932
  platform::Rect rect;
};

// The windows in front-to-back order; the front one is the foreground window.
class HeadlessWindows : public platform::TopWindows {
 public:
  HeadlessWindows(Trace& trace, std::vector<HeadlessWindow> windows);

  platform::WindowId Foreground() override;
  std::string Title(platform::WindowId window) override;
  platform::WindowId FindByTitle(std::string_view title) override;
  std::optional<platform::Rect> WindowRect(platform::WindowId window) override;
  // Traced; brings the window to the front.
  bool Activate(platform::WindowId window) override;
  platform::WindowId WindowAt(platform::Point p) override;

 private:
  // A window's id is its place in the script, counted from 1, and never changes.
  const HeadlessWindow* Find(platform::WindowId window) const;

  Trace& trace_;
  std::vector<HeadlessWindow> windows_;
  std::vector<platform::WindowId> zOrder_;  // front first
};

}  // namespace wrenly::headless
