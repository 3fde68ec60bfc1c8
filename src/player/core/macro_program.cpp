// The program lines of a run and the search for jump targets.
#include "player/core/macro_program.h"

#include <algorithm>

#include "common/text/letter_case.h"

namespace wrenly::core {

void MacroProgram::Clear() {
  texts_.clear();
  cuts_.clear();
  targets_.clear();
  targetsBuilt_ = false;
}

void MacroProgram::Append(std::string line) {
  texts_.push_back(std::move(line));
  cuts_.emplace_back();
  targetsBuilt_ = false;
}

MacroLine& MacroProgram::Line(int index, ErrorReport& errors) {
  const auto at = static_cast<std::size_t>(index);
  auto& cut = cuts_[at];
  if (!cut) {
    cut = CutLine(texts_[at], errors);
    cut->keepsCuts = true;
  }
  return *cut;
}

const std::vector<int>* MacroProgram::Occurrences(std::string_view target) const {
  if (!targetsBuilt_) {
    targets_.clear();
    for (int i = 0; i < Size(); ++i) targets_[text::AsciiUpper(Text(i))].push_back(i);
    targetsBuilt_ = true;
  }
  auto found = targets_.find(target);
  return found == targets_.end() ? nullptr : &found->second;
}

int MacroProgram::FindFirst(std::string_view target) const {
  const auto* lines = Occurrences(target);
  return lines ? lines->front() : -1;
}

int MacroProgram::FindAfter(std::string_view target, int line) const {
  const auto* lines = Occurrences(target);
  if (!lines) return -1;
  auto next = std::upper_bound(lines->begin(), lines->end(), line);
  return next == lines->end() ? -1 : *next;
}

int MacroProgram::FindBefore(std::string_view target, int line) const {
  const auto* lines = Occurrences(target);
  if (!lines) return -1;
  auto next = std::lower_bound(lines->begin(), lines->end(), line);
  return next == lines->begin() ? -1 : *(next - 1);
}

}  // namespace wrenly::core
