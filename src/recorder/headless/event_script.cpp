// The scripted input of the headless recorder: what the user did, one change a line.
#include "recorder/headless/event_script.h"

#include <charconv>
#include <optional>

namespace wrenly::recorder {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<platform::Point> ParsePoint(std::string_view word) {
  const std::size_t comma = word.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = ParseNumber<int>(word.substr(0, comma));
  const auto y = ParseNumber<int>(word.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return platform::Point{*x, *y};
}

// Empty when the words make a step; otherwise why not.
std::string ParseStep(const std::vector<std::string_view>& words, const keys::KeyNameTable& names,
                      ScriptStep& step) {
  const auto time = ParseNumber<std::uint32_t>(words[0]);
  if (!time) return "the time is no number of milliseconds from 0 to 4294967295";
  step.time = *time;
  const std::string_view verb = words.size() > 1 ? words[1] : std::string_view();
  if (words.size() == 2 && (verb == "stop" || verb == "resume")) {
    step.what = verb == "stop" ? WindowAction::Stop : WindowAction::Resume;
    return {};
  }
  if (words.size() == 3 && verb == "timecount" && (words[2] == "on" || words[2] == "off")) {
    step.what = words[2] == "on" ? WindowAction::TimeCountOn : WindowAction::TimeCountOff;
    return {};
  }
  if ((verb == "down" && (words.size() == 3 || words.size() == 4)) ||
      (verb == "up" && words.size() == 3)) {
    InputEvent event;
    event.down = verb == "down";
    event.time = step.time;
    event.code = keys::KeyCodeFromName(names, words[2]);
    if (event.code <= 0) return "no key is named " + std::string(words[2]);
    if (words.size() == 4) {
      const auto at = ParsePoint(words[3]);
      if (!at) return "the position is not X,Y";
      event.at = *at;
    }
    step.what = event;
    return {};
  }
  return "expected: TIME down KEY [X,Y] | TIME up KEY | TIME stop | TIME resume | "
         "TIME timecount on|off";
}

}  // namespace

EventScript ParseEventScript(std::string_view bytes, const keys::KeyNameTable& names) {
  EventScript script;
  int number = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words[0].front() == ';') continue;
    ScriptStep step;
    if (std::string why = ParseStep(words, names, step); !why.empty()) {
      script.error = "line " + std::to_string(number) + ": " + why;
      return script;
    }
    script.steps.push_back(step);
  }
  return script;
}

}  // namespace wrenly::recorder
