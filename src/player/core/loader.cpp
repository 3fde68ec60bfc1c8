// The macro file format as the player reads it.
#include "player/core/loader.h"

#include <algorithm>

#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"
#include "player/core/player.h"
#include "player/core/waits.h"

namespace wrenly::core {

namespace {

constexpr std::string_view kLoaderWords[] = {"DIM", "ELSE", "ELSEIF", "ENDIF", "INCLUDE"};

// The bytes of the first n characters (none when n is 0).
std::size_t BytesOfChars(std::string_view s, int n) {
  return n == 0 ? 0 : text::jCharsToBytes(s, n).bytes;
}

// The first ";" starts a comment, except that ";;" stands for one literal ";". One walk by
// characters, so a line of many pairs costs no more than its length; the first zero byte ends
// the line, as it ends every text.
std::string RemoveComment(std::string_view raw) {
  const std::string_view line = text::Visible(raw);
  std::string kept;
  kept.reserve(line.size());
  std::size_t copied = 0;  // line[copied, pos) is still to be kept
  for (std::size_t pos = 0; pos < line.size(); pos += text::jCharLength(line, pos)) {
    if (line[pos] != ';') continue;
    kept.append(line.substr(copied, pos - copied));
    if (line.substr(pos, 2) != ";;") return kept;
    kept.push_back(';');
    copied = pos + 2;
    ++pos;  // the loop steps over the second ";"
  }
  kept.append(line.substr(copied));
  return kept;
}

std::string IncludeName(const std::string& args) {
  if (args.empty() || args[0] != '"') return args;
  std::string_view inner = std::string_view(args).substr(1);
  int close = text::jPos("\"", inner);
  if (close == 0) return "";
  return std::string(inner.substr(0, BytesOfChars(inner, close - 1)));
}

void Include(Player& player, const std::string& name) {
  if (player.includeDepth > kMaxIncludeDepth) {
    ReportFatal(player.errors, text::Sjis("４段階以上の INCLUDE をしようとしています"));
  }
  LoadMacro(player, name);
}

}  // namespace

std::span<const std::string_view> LoaderWords() { return kLoaderWords; }

std::vector<std::string> SplitMacroLines(std::string_view contents) {
  std::vector<std::string> lines;
  contents = contents.substr(0, contents.find('\x1a'));
  while (!contents.empty()) {
    std::size_t end = contents.find_first_of("\r\n");
    lines.emplace_back(contents.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crLf = contents.substr(end, 2) == "\r\n";
    contents.remove_prefix(end + (crLf ? 2 : 1));
  }
  return lines;
}

RawLine ReadRawLine(std::string_view rawLine) {
  std::string line = text::jTrim(RemoveComment(rawLine));
  if (line.empty()) return {};
  std::size_t blank = line.find(' ');
  std::string word = text::AsciiUpper(std::string_view(line).substr(0, blank));
  std::string args = blank == std::string::npos ? "" : text::jTrim(line.substr(blank + 1));
  if (word == "ELSE") return {RawLine::Kind::Else, std::move(args)};
  if (word == "ENDIF") return {RawLine::Kind::EndIf, {}};
  if (word == "INCLUDE") return {RawLine::Kind::Include, IncludeName(args)};
  if (word == "DIM") return {RawLine::Kind::Dim, std::move(args)};
  return {RawLine::Kind::Line, std::move(line)};
}

void PreprocessLine(Player& player, std::string_view rawLine) {
  RawLine read = ReadRawLine(rawLine);
  switch (read.kind) {
    case RawLine::Kind::Nothing:
      break;
    case RawLine::Kind::Line:
      player.program.Append(std::move(read.text));
      break;
    case RawLine::Kind::Else:
      player.program.Append("ELSE");
      if (!read.text.empty()) player.program.Append(std::move(read.text));
      break;
    case RawLine::Kind::EndIf:
      player.program.Append("ENDIF");
      break;
    case RawLine::Kind::Include:
      Include(player, read.text);
      break;
    case RawLine::Kind::Dim:
      player.variables.DeclareVariables(read.text, player.errors);
      break;
  }
}

void LoadMacro(Player& player, std::string_view fileName) {
  platform::FileContents file = player.desktop.system().ReadFile(fileName);
  if (!file.exists) {
    player.errors.ReportError(std::string(fileName) + text::Sjis(" が存在しません"), false);
    return;  // a file that cannot be read contributes no lines
  }
  if (!file.read) {
    EndIfStopRequested(player.desktop.session());  // the read of a pipe was cut short for it
    ReportFatal(player.errors, std::string(fileName) + text::Sjis(" を読めません : ") + file.error);
  }
  int badLine = 0;
  const std::optional<std::string> text =
      MacroText(std::move(file.bytes), player.macroEncoding, badLine);
  if (!text) {
    ReportFatal(player.errors, std::string(fileName) + text::Sjis(" の ") +
                                   std::to_string(badLine) +
                                   text::Sjis(" 行目に Shift-JIS に変換できない文字があります"));
  }
  ++player.includeDepth;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{player.includeDepth};
  for (const std::string& raw : SplitMacroLines(*text)) PreprocessLine(player, raw);
}

void LoadMacro(Player& player, const std::vector<std::string>& rawLines, int first, int last) {
  // Only the part of the range that lies within the text.
  if (last < 0) return;
  const auto from = static_cast<std::size_t>(std::max(first, 0));
  const std::size_t to = std::min(static_cast<std::size_t>(last) + 1, rawLines.size());
  for (std::size_t i = from; i < to; ++i) PreprocessLine(player, rawLines[i]);
}

}  // namespace wrenly::core
