// The variable store: predeclared entries, DIM declarations and name lookup with array indices.
#include "player/expr/variable_table.h"

#include <array>
#include <charconv>
#include <iterator>

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "common/text/letter_case.h"
#include "common/text/sjis.h"

namespace wrenly::expr {
namespace {

constexpr std::array<std::string_view, 16> kNamedPredeclared = {
    "%breakkey",  "%joybutton", "%joybuttonex", "%joybutton2", "%joybuttonex2", "%joystick",
    "%joystick2", "%joyxpos",   "%joyypos",     "%joyzpos",    "%joybit",       "%joyxpos2",
    "%joyypos2",  "%joyzpos2",  "%joybit2",     "%capturejpg"};

// Byte offset of the first one-byte character c, walking by characters so that a trail byte is
// never taken for it; npos when absent.
std::size_t FindChar(std::string_view s, char c) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == c) return i;
    const std::size_t step = text::jCharLength(s, i);
    if (step == 0) break;
    i += step;
  }
  return std::string_view::npos;
}

// An array form: a "[" and a "]" with the first "]" after the first "[".
struct Brackets {
  std::size_t open;
  std::size_t close;
};

std::optional<Brackets> FindBrackets(std::string_view s) {
  const std::size_t open = FindChar(s, '[');
  const std::size_t close = FindChar(s, ']');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return std::nullopt;
  }
  return Brackets{open, close};
}

[[noreturn]] void ReportTooMany(ErrorReport& errors, std::string_view word) {
  ReportFatal(errors, text::Sjis("変数が多すぎて宣言できません : ") + std::string(word));
}

std::string ElementName(std::string_view base, std::string_view index) {
  std::string name(base);
  name += '[';
  name += index;
  name += ']';
  return name;
}

}  // namespace

VariableTable::VariableTable() {
  entries_.reserve(var::kPredeclaredCount);
  for (std::int32_t n = 0; n < var::kGeneralCount; ++n) {
    entries_.push_back({"%" + text::IntToText(n), ""});
  }
  for (std::string_view name : kNamedPredeclared) entries_.push_back({std::string(name), ""});
  entries_[var::kCaptureJpg].value = "80";
  for (std::int32_t i = 0; i < Size(); ++i) index_.emplace(text::AsciiUpper(At(i).name), i);
}

std::optional<FoundVariable> VariableTable::LookupVariable(std::string_view name, bool varError,
                                                           ErrorReport& errors) const {
  name = text::Visible(name);
  if (name.empty() || name.front() != '%') return std::nullopt;

  std::string key(name);
  if (const auto brackets = FindBrackets(name)) {
    const std::string_view indexText =
        name.substr(brackets->open + 1, brackets->close - brackets->open - 1);
    // The index is substituted as text; what follows the "]" is dropped only in that case.
    if (const auto index = LookupVariable(indexText, varError, errors)) {
      key = ElementName(name.substr(0, brackets->open), *index->value);
    }
  }
  if (const auto position = Find(key)) {
    return FoundVariable{*position, &At(*position).value};
  }
  if (varError) {
    ReportFatal(errors, text::Sjis("変数が宣言されていません : ") + std::string(name));
  }
  return std::nullopt;
}

void VariableTable::SetVariableAt(std::int32_t position, std::string value) {
  if (position < 0 || position >= Size()) return;
  entries_[Slot(position)].value = std::move(value);
}

void VariableTable::SetNumberAt(std::int32_t position, std::int32_t value) {
  if (position < 0 || position >= Size()) return;
  char digits[12];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
  std::string& text = entries_[Slot(position)].value;
  text.clear();  // then an append, which skips the general replace's checks for overlaps
  text.append(std::begin(digits), written.ptr);
}

const std::string& VariableTable::GetVariableAt(std::int32_t position) const {
  static const std::string kNone;
  if (position < 0 || position >= Size()) return kNone;
  return At(position).value;
}

void VariableTable::DeclareVariables(std::string_view text, ErrorReport& errors) {
  std::string_view rest = text::Visible(text);
  while (!rest.empty()) {
    const std::string_view word = text::jSplitAtView(rest, " ");
    if (word.empty() || word.front() != '%') continue;
    if (const auto brackets = FindBrackets(word)) {
      DeclareArray(word.substr(0, brackets->open),
                   word.substr(brackets->open + 1, brackets->close - brackets->open - 1), word,
                   errors);
    } else {
      Declare(word, word, errors);
    }
  }
}

void VariableTable::DeclareArray(std::string_view base, std::string_view sizeText,
                                 std::string_view word, ErrorReport& errors) {
  const std::int64_t last = text::IntOrDefault(sizeText, 9);
  if (last >= var::kMaxEntries) ReportTooMany(errors, word);  // cannot fit, whatever exists
  for (std::int64_t i = 0; i <= last; ++i) {
    Declare(ElementName(base, text::IntToText(static_cast<std::int32_t>(i))), word, errors);
  }
}

// `word` is the DIM word being declared, named if the table is full.
void VariableTable::Declare(std::string_view name, std::string_view word, ErrorReport& errors) {
  std::string upper = text::AsciiUpper(name);
  if (index_.contains(upper)) return;
  if (Size() >= var::kMaxEntries) ReportTooMany(errors, word);
  index_.emplace(upper, Size());
  entries_.push_back({std::move(upper), ""});
}

std::optional<std::int32_t> VariableTable::Find(std::string_view key) const {
  const auto found = index_.find(text::AsciiUpper(key));
  if (found == index_.end()) return std::nullopt;
  return found->second;
}

}  // namespace wrenly::expr
