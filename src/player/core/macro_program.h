// The lines of the current run, with their cuts and the index of jump targets.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "player/core/macro_line.h"

namespace wrenly::core {

class MacroProgram {
 public:
  void Clear();
  void Append(std::string line);
  int Size() const { return static_cast<int>(texts_.size()); }
  const std::string& Text(int index) const { return texts_[static_cast<std::size_t>(index)]; }

  // The cut of line `index`, made on first use and kept for the run.
  MacroLine& Line(int index, ErrorReport& errors);

  // Jump targets: lines whose whole text, upper-cased, equals `target` (already upper-cased).
  // Each answers -1 when there is none.
  int FindFirst(std::string_view target) const;
  int FindAfter(std::string_view target, int line) const;
  int FindBefore(std::string_view target, int line) const;

 private:
  const std::vector<int>* Occurrences(std::string_view target) const;

  std::vector<std::string> texts_;
  std::vector<std::unique_ptr<MacroLine>> cuts_;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  // Upper-cased text -> the indices of its lines in ascending order; built on the first jump.
  mutable std::unordered_map<std::string, std::vector<int>, TextHash, std::equal_to<>> targets_;
  mutable bool targetsBuilt_ = false;
};

}  // namespace wrenly::core
