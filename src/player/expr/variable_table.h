// The player's variables: ordered (name, value) entries, predeclared ones first, DIM ones after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "player/expr/error_report.h"

namespace wrenly::expr {

struct Variable {
  std::string name;
  std::string value;
};

struct FoundVariable {
  std::int32_t position;
  const std::string* value;  // valid until the table next grows
};

// Fixed positions of the predeclared entries.
namespace var {
constexpr std::int32_t kGeneralCount = 64;  // %0 .. %63
constexpr std::int32_t kBreakKey = 64;
constexpr std::int32_t kJoyButton = 65;  // the fourteen joystick entries follow in their order
constexpr std::int32_t kCaptureJpg = 79;
constexpr std::int32_t kPredeclaredCount = 80;
// More entries than memory can sensibly hold: a DIM beyond it is a fatal report, not an exhausted
// machine.
constexpr std::int32_t kMaxEntries = 1 << 22;
}  // namespace var

class VariableTable {
 public:
  VariableTable();  // with the 80 predeclared entries

  // The entry a name denotes (array indices substituted), or nothing when the text is not a
  // variable. With `varError` set an undeclared "%" name is a fatal report.
  std::optional<FoundVariable> LookupVariable(std::string_view name, bool varError,
                                              ErrorReport& errors) const;
  void SetVariableAt(std::int32_t position, std::string value);
  // The same with a number's decimal text, written into the entry's own memory: counters and
  // loops set one on every turn.
  void SetNumberAt(std::int32_t position, std::int32_t value);
  const std::string& GetVariableAt(std::int32_t position) const;
  // The DIM declaration: the text after the word DIM. Growing past var::kMaxEntries is fatal.
  void DeclareVariables(std::string_view text, ErrorReport& errors);

  std::int32_t Size() const { return static_cast<std::int32_t>(entries_.size()); }
  const Variable& At(std::int32_t position) const { return entries_[Slot(position)]; }

 private:
  // Positions count entries as the language does; a position known to be in the table indexes it.
  static std::size_t Slot(std::int32_t position) { return static_cast<std::size_t>(position); }
  void DeclareArray(std::string_view base, std::string_view sizeText, std::string_view word,
                    ErrorReport& errors);
  void Declare(std::string_view name, std::string_view word, ErrorReport& errors);
  std::optional<std::int32_t> Find(std::string_view key) const;

  std::vector<Variable> entries_;
  // Upper-cased name -> first position with that name: the linear first match, without the scan.
  std::unordered_map<std::string, std::int32_t> index_;
};

}  // namespace wrenly::expr
