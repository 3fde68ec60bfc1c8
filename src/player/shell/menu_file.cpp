// Reading menu files and the switch list: lines paired into entries.
#include "player/shell/menu_file.h"

#include <optional>

#include "common/text/sjis.h"

namespace wrenly::shell {

namespace {

// A line beginning with ":" that is more than ":" alone names (caption, fragment); any other
// non-empty line gives the other half (target, file).
struct PairedLine {
  bool named;
  std::string_view text;
};

std::optional<PairedLine> Classify(std::string_view line) {
  if (line.empty()) return std::nullopt;
  if (line.size() > 1 && line[0] == ':') return PairedLine{true, line.substr(1)};
  return PairedLine{false, line};
}

// Pairs the lines into at most kMaxMenuEntries entries of (name, other); `prepare` turns a raw
// line into the line that is classified.
template <typename Entry, typename Prepare>
std::vector<Entry> Pair(std::string_view text, Prepare prepare, std::string Entry::*name,
                        std::string Entry::*other) {
  std::vector<Entry> entries;
  std::optional<std::string> pendingName, pendingOther;
  text = text.substr(0, text.find('\x1a'));
  while (!text.empty() && entries.size() < kMaxMenuEntries) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string line = prepare(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos
                           ? text.size()
                           : end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    const std::optional<PairedLine> paired = Classify(line);
    if (!paired) continue;
    (paired->named ? pendingName : pendingOther) = std::string(paired->text);
    if (!pendingName || !pendingOther) continue;
    Entry entry;
    entry.*name = std::move(*pendingName);
    entry.*other = std::move(*pendingOther);
    entries.push_back(std::move(entry));
    pendingName.reset();
    pendingOther.reset();
  }
  return entries;
}

// The comment runs from the first ";" that is a character of its own; a zero byte ends the line.
std::string MenuLine(std::string_view raw) {
  const std::string_view line = text::Visible(raw);
  for (std::size_t pos = 0; pos < line.size(); pos += text::jCharLength(line, pos)) {
    if (line[pos] == ';') return text::jTrim(line.substr(0, pos));
  }
  return text::jTrim(line);
}

std::string SwitchLine(std::string_view raw) { return std::string(text::Visible(raw)); }

}  // namespace

std::vector<MenuEntry> ReadMenuEntries(std::string_view text) {
  return Pair<MenuEntry>(text, MenuLine, &MenuEntry::caption, &MenuEntry::target);
}

std::vector<SwitchEntry> ReadSwitchList(std::string_view text) {
  return Pair<SwitchEntry>(text, SwitchLine, &SwitchEntry::titleFragment, &SwitchEntry::menuFile);
}

std::string SwitchedMenuFile(const std::vector<SwitchEntry>& list, std::string_view title) {
  for (const SwitchEntry& entry : list) {
    if (text::jPos(entry.titleFragment, title) > 0) return entry.menuFile;
  }
  return {};
}

}  // namespace wrenly::shell
