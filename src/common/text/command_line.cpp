// The Windows rules of splitting a command line, read by characters of code page 932.
#include "common/text/command_line.h"

#include "common/text/sjis.h"

namespace wrenly::text {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The program's word: quotes only group, nothing is escaped.
std::string ProgramWord(std::string_view line, std::size_t& pos) {
  std::string word;
  bool quoted = false;
  while (pos < line.size() && (quoted || !IsBlank(line[pos]))) {
    const std::size_t length = jCharLength(line, pos);
    if (line[pos] == '"') {
      quoted = !quoted;
    } else {
      word.append(line, pos, length);
    }
    pos += length;
  }
  return word;
}

// Backslashes from `pos` on, then what they mean before the character that follows them.
void Backslashes(std::string_view line, std::size_t& pos, std::string& word, bool& quoteFollows) {
  std::size_t count = 0;
  while (pos < line.size() && line[pos] == '\\') {
    ++count;
    ++pos;
  }
  quoteFollows = pos < line.size() && line[pos] == '"';
  if (!quoteFollows) {
    word.append(count, '\\');
    return;
  }
  word.append(count / 2, '\\');
  if (count % 2 == 1) {  // the quote is the word's own
    word += '"';
    ++pos;
    quoteFollows = false;
  }
}

std::string ArgumentWord(std::string_view line, std::size_t& pos) {
  std::string word;
  bool quoted = false;
  while (pos < line.size() && (quoted || !IsBlank(line[pos]))) {
    if (line[pos] == '\\') {
      bool quoteFollows = false;
      Backslashes(line, pos, word, quoteFollows);
      if (!quoteFollows) continue;
    }
    if (line[pos] == '"') {
      if (quoted && pos + 1 < line.size() && line[pos + 1] == '"') {
        word += '"';
        pos += 2;
        continue;
      }
      quoted = !quoted;
      ++pos;
      continue;
    }
    const std::size_t length = jCharLength(line, pos);
    word.append(line, pos, length);
    pos += length;
  }
  return word;
}

void SkipBlanks(std::string_view line, std::size_t& pos) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  line = Visible(line);
  std::vector<std::string> words;
  std::size_t pos = 0;
  SkipBlanks(line, pos);
  if (pos == line.size()) return words;
  words.push_back(ProgramWord(line, pos));
  for (SkipBlanks(line, pos); pos < line.size(); SkipBlanks(line, pos)) {
    words.push_back(ArgumentWord(line, pos));
  }
  return words;
}

}  // namespace wrenly::text
