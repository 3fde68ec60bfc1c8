// Wildcard matching: one pass with a single point to return to, the last "*" seen, which is
// enough because a later "*" can always take over what an earlier one would have matched.
#include "platform/posix/wildcard.h"

#include "common/text/sjis.h"

namespace wrenly::platform::posix {

namespace {

bool Matches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starAt = std::string_view::npos;  // in the pattern, just past the last "*"
  std::size_t starName = 0;                     // where the name stood when that "*" came
  while (n < name.size()) {
    const std::size_t nameChar = text::jCharLength(name, n);
    const std::size_t patternChar = text::jCharLength(pattern, p);
    if (patternChar == 1 && pattern[p] == '*') {
      starAt = ++p;
      starName = n;
    } else if (patternChar != 0 && ((patternChar == 1 && pattern[p] == '?') ||
                                    pattern.substr(p, patternChar) == name.substr(n, nameChar))) {
      p += patternChar;
      n += nameChar;
    } else if (starAt != std::string_view::npos) {
      // The last "*" takes one more character of the name.
      starName += text::jCharLength(name, starName);
      p = starAt;
      n = starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  pattern = text::Visible(pattern);
  name = text::Visible(name);
  if (Matches(pattern, name)) return true;
  return pattern.ends_with(".*") && Matches(pattern.substr(0, pattern.size() - 2), name);
}

// "*" and "?" lie below the trail bytes, so a byte search finds only real ones.
bool HasWildcard(std::string_view pattern) {
  return text::Visible(pattern).find_first_of("*?") != std::string_view::npos;
}

}  // namespace wrenly::platform::posix
