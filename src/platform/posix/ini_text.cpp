// INI texts read and edited by the rules of the Windows profile functions, walking Shift-JIS
// characters so that a trail byte such as "]" never ends a section name.
#include "platform/posix/ini_text.h"

#include "common/text/letter_case.h"
#include "common/text/sjis.h"

namespace wrenly::platform::posix {

namespace {

using text::EqualsIgnoringCase;
using text::jTrimView;

constexpr std::string_view kLineEnd = "\r\n";

// A line ends at LF, with the CR before it belonging to the end.
struct IniLine {
  std::size_t begin;
  std::size_t end;   // end of the content
  std::size_t next;  // start of the following line; equals `end` on a last line without an end
};

IniLine LineAt(std::string_view text, std::size_t begin) {
  const std::size_t lf = text.find('\n', begin);
  if (lf == std::string_view::npos) return {begin, text.size(), text.size()};
  const std::size_t end = lf > begin && text[lf - 1] == '\r' ? lf - 1 : lf;
  return {begin, end, lf + 1};
}

enum class LineKind { kBlank, kComment, kSection, kKey, kOther };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;        // section or key name, trimmed
  std::string_view value;       // a key's value, trimmed
  std::size_t afterEquals = 0;  // offset in the text just past a key's "="
};

// The first "]" that begins a character; the whole text when there is none.
std::size_t SectionNameLength(std::string_view inner) {
  std::size_t pos = 0;
  while (pos < inner.size() && inner[pos] != ']') pos += text::jCharLength(inner, pos);
  return pos;
}

ParsedLine Parse(std::string_view text, const IniLine& line) {
  const std::string_view content = jTrimView(text.substr(line.begin, line.end - line.begin));
  ParsedLine parsed;
  if (content.empty()) {
    parsed.kind = LineKind::kBlank;
  } else if (content.front() == ';') {
    parsed.kind = LineKind::kComment;
  } else if (content.front() == '[') {
    const std::string_view inner = content.substr(1);
    parsed.kind = LineKind::kSection;
    parsed.name = jTrimView(inner.substr(0, SectionNameLength(inner)));
  } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
    // "=" lies below the trail-byte range, so a byte search finds only real ones.
    parsed.kind = LineKind::kKey;
    parsed.name = jTrimView(content.substr(0, equals));
    parsed.value = jTrimView(content.substr(equals + 1));
    parsed.afterEquals = static_cast<std::size_t>(content.data() - text.data()) + equals + 1;
  }
  return parsed;
}

std::string_view WithoutQuotes(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Names are C strings to the profile functions, with blanks around them ignored.
std::string_view Name(std::string_view s) { return jTrimView(s); }

// Where a key of the first matching section is, or where a new one goes.
struct KeyPlace {
  bool sectionFound = false;
  bool keyFound = false;
  IniLine keyLine{};
  std::size_t afterEquals = 0;
  std::size_t insertAt = 0;         // after the section's last line that is not blank
  bool insertNeedsLineEnd = false;  // that line is the last and has no line end
};

KeyPlace FindKeyPlace(std::string_view text, std::string_view section, std::string_view key) {
  KeyPlace place;
  for (std::size_t pos = 0; pos < text.size();) {
    const IniLine line = LineAt(text, pos);
    pos = line.next;
    const ParsedLine parsed = Parse(text, line);
    if (parsed.kind == LineKind::kSection) {
      if (place.sectionFound) break;  // the first matching section ends here
      place.sectionFound = EqualsIgnoringCase(parsed.name, section);
    } else if (!place.sectionFound) {
      continue;
    } else if (parsed.kind == LineKind::kKey && EqualsIgnoringCase(parsed.name, key)) {
      place.keyFound = true;
      place.keyLine = line;
      place.afterEquals = parsed.afterEquals;
      return place;
    }
    if (place.sectionFound && parsed.kind != LineKind::kBlank) {
      place.insertAt = line.next;
      place.insertNeedsLineEnd = line.next == line.end;
    }
  }
  return place;
}

}  // namespace

// A section whose name came before is a twin that lookups never reach: its keys are skipped.
IniIndex::IniIndex(std::string_view text) {
  Keys* keys = nullptr;  // the keys of the section at hand, while it is the first of its name
  for (std::size_t pos = 0; pos < text.size();) {
    const IniLine line = LineAt(text, pos);
    pos = line.next;
    const ParsedLine parsed = Parse(text, line);
    if (parsed.kind == LineKind::kSection) {
      const auto [section, first] = sections_.try_emplace(text::AsciiUpper(parsed.name));
      keys = first ? &section->second : nullptr;
    } else if (parsed.kind == LineKind::kKey && keys != nullptr) {
      keys->try_emplace(text::AsciiUpper(parsed.name), WithoutQuotes(parsed.value));
    }
  }
}

std::optional<std::string> IniIndex::Find(std::string_view section, std::string_view key) const {
  const auto keys = sections_.find(text::AsciiUpper(Name(section)));
  if (keys == sections_.end()) return std::nullopt;
  const auto value = keys->second.find(text::AsciiUpper(Name(key)));
  if (value == keys->second.end()) return std::nullopt;
  return value->second;
}

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
  return IniIndex(text).Find(section, key);
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  section = Name(section);
  key = Name(key);
  value = text::Visible(value);
  const KeyPlace place = FindKeyPlace(text, section, key);
  std::string result;
  result.reserve(text.size() + section.size() + key.size() + value.size() + 8);
  if (place.keyFound) {
    // The line keeps its own spelling of the key; only the value and the line end are new.
    result.append(text.substr(0, place.afterEquals)).append(value).append(kLineEnd);
    result.append(text.substr(place.keyLine.next));
  } else if (place.sectionFound) {
    result.append(text.substr(0, place.insertAt));
    if (place.insertNeedsLineEnd) result.append(kLineEnd);
    result.append(key).append("=").append(value).append(kLineEnd);
    result.append(text.substr(place.insertAt));
  } else {
    result.append(text);
    if (!text.empty() && text.back() != '\n') result.append(kLineEnd);
    result.append("[").append(section).append("]").append(kLineEnd);
    result.append(key).append("=").append(value).append(kLineEnd);
  }
  return result;
}

}  // namespace wrenly::platform::posix
