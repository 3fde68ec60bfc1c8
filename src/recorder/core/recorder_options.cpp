// The recorder's options from its INI file, the window's place worked out from them, and the
// place written back when the recorder ends.
#include "recorder/core/recorder_options.h"

#include <algorithm>

#include "common/text/int_or_default.h"

namespace wrenly::recorder {
namespace {

constexpr std::string_view kSection = "Options";
constexpr int kDefaultWidth = 125;
constexpr int kDefaultHeight = 200;
constexpr int kDefaultEdge = 10;
constexpr int kMaxBackups = 99;
constexpr int kDefaultToolDelay = 1000;
// A line shown later than this after it was recorded would look lost.
constexpr int kLongestInterval = 1000;

std::int32_t ReadInteger(platform::Profiles& profiles, std::string_view path, std::string_view key,
                         std::int32_t fallback) {
  const auto value = profiles.Read(path, kSection, key);
  return value ? text::IntOrDefault(*value, fallback) : fallback;
}

// No window has a size below one pixel or beyond the screen: such a value keeps the window on it.
int WindowSize(std::int32_t value, int fallback, int screenSize) {
  if (value < 1) return fallback;
  return screenSize > 0 ? std::min(value, screenSize) : value;
}

int Saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// At 0 or more a plain coordinate; below 0 counted back from the screen's far edge. A window put
// beyond either edge would never be seen, and its place written back at the end would keep it
// there: it is moved back onto the screen.
int Edge(std::int32_t value, int screenSize, int windowSize) {
  const std::int64_t edge =
      value >= 0 ? std::int64_t{value} : std::int64_t{screenSize} - windowSize + value;
  if (screenSize <= 0) return Saturated(edge);
  return static_cast<int>(std::clamp<std::int64_t>(edge, 0, std::max(0, screenSize - windowSize)));
}

}  // namespace

RecorderOptions ReadRecorderOptions(platform::Profiles& profiles, std::string_view path,
                                    platform::Size screen) {
  RecorderOptions options;
  const int width =
      WindowSize(ReadInteger(profiles, path, "width", kDefaultWidth), kDefaultWidth, screen.width);
  const int height = WindowSize(ReadInteger(profiles, path, "height", kDefaultHeight),
                                kDefaultHeight, screen.height);
  const int top = Edge(ReadInteger(profiles, path, "top", kDefaultEdge), screen.height, height);
  const int left = Edge(ReadInteger(profiles, path, "left", kDefaultEdge), screen.width, width);
  options.window = {left, top, Saturated(std::int64_t{left} + width),
                    Saturated(std::int64_t{top} + height)};
  options.interval = std::clamp(ReadInteger(profiles, path, "Interval", 10), 1, kLongestInterval);
  options.menuFile = profiles.Read(path, kSection, "menufile").value_or(options.menuFile);
  options.selfClick = ReadInteger(profiles, path, "selfclick", 0) == 1;
  options.backups = std::clamp(ReadInteger(profiles, path, "backup", 0), 0, kMaxBackups);
  const std::int32_t delay = ReadInteger(profiles, path, "delay", 0);
  options.toolDelay = delay <= 0 ? kDefaultToolDelay : delay;
  return options;
}

platform::WriteOutcome WriteWindowGeometry(platform::Profiles& profiles, std::string_view path,
                                           const platform::Rect& window, platform::Size screen) {
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  const bool topFromBottom = ReadInteger(profiles, path, "top", kDefaultEdge) < 0;
  const bool leftFromRight = ReadInteger(profiles, path, "left", kDefaultEdge) < 0;
  const int top =
      topFromBottom ? Saturated(std::int64_t{window.bottom} - screen.height) : window.top;
  const int left =
      leftFromRight ? Saturated(std::int64_t{window.right} - screen.width) : window.left;
  const std::pair<std::string_view, int> values[] = {
      {"top", top}, {"left", left}, {"height", height}, {"width", width}};
  for (const auto& [key, value] : values) {
    platform::WriteOutcome outcome = profiles.Write(path, kSection, key, text::IntToText(value));
    if (!outcome.written) return outcome;
  }
  return {};
}

}  // namespace wrenly::recorder
