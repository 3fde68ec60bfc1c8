// The recording rules: changes of keys and buttons become macro lines for the player.
#include "recorder/core/recording.h"

#include "recorder/core/key_groups.h"

namespace wrenly::recorder {
namespace {

// The window's outer rectangle with its right and bottom edges included.
bool OnWindow(platform::Point p, const platform::Rect& window) {
  return p.x >= window.left && p.x <= window.right && p.y >= window.top && p.y <= window.bottom;
}

std::string Position(platform::Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

}  // namespace

void Recording::Take(const InputEvent& event, const platform::Rect& window,
                     std::vector<std::string>& lines) {
  if (GroupOf(event.code) == KeyGroup::None) return;
  const auto index = static_cast<std::size_t>(event.code);
  now_[index] = event.down;
  if (event.down && index < pressedAt_.size()) pressedAt_[index] = event.at;
  if (!stopped_) Record(event.code, event.down, event.at, event.time, window, lines);
}

void Recording::Stop() {
  stopped_ = true;
  lastEventTime_.reset();
}

void Recording::Resume(std::uint32_t now, const platform::Rect& window,
                       std::vector<std::string>& lines) {
  stopped_ = false;
  for (std::size_t code = 1; code < now_.size(); ++code) {
    if (now_[code] == recorded_[code]) continue;
    const platform::Point at = code < pressedAt_.size() ? pressedAt_[code] : platform::Point{};
    Record(static_cast<int>(code), now_[code], at, now, window, lines);
  }
}

void Recording::SetTimeCount(bool on) {
  timeCount_ = on;
  if (on) lastEventTime_.reset();
}

// A repeated press (the keyboard's auto-repeat) and a release of a key never seen down change
// nothing, as the key's state stays what it was.
void Recording::Record(int code, bool down, platform::Point at, std::uint32_t time,
                       const platform::Rect& window, std::vector<std::string>& lines) {
  const auto index = static_cast<std::size_t>(code);
  if (recorded_[index] == down) return;
  recorded_[index] = down;
  std::string line = LineFor(code, down, at, window);
  if (line.empty()) return;
  if (timeCount_) {
    // The clock wraps after 2^32 ms; the difference of two readings stays right across it.
    if (lastEventTime_) lines.push_back("delay " + std::to_string(time - *lastEventTime_));
    lastEventTime_ = time;
  }
  lines.push_back(std::move(line));
}

std::string Recording::LineFor(int code, bool down, platform::Point at,
                               const platform::Rect& window) const {
  switch (GroupOf(code)) {
    case KeyGroup::Button:
      if (!down || (!selfClick_ && OnWindow(at, window))) return {};
      if (code == 1) return "LCLICK " + Position(at);
      if (code == 2) return "RCLICK " + Position(at);
      return "KEY " + names_.Name(code) + " " + Position(at);
    case KeyGroup::Modifier:
      return "KEY " + names_.Name(code) + (down ? "++ " : "-- ");
    case KeyGroup::Key:
      return down ? "KEY " + names_.Name(code) : std::string();
    case KeyGroup::None:
      break;
  }
  return {};
}

}  // namespace wrenly::recorder
