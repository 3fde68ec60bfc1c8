// Calls cut once: a call's text always cuts into the same name and arguments, so evaluating it
// again needs only the argument values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "player/expr/error_report.h"
#include "player/expr/function_table.h"

namespace wrenly::expr {

class VariableTable;

struct CutArgument {
  std::string raw;  // as cut from the call text
  // For a plain variable name: its position once found (entries never move), or the table size
  // at which it was last found absent (the table only grows by declarations).
  bool plainName = false;
  std::int32_t position = -1;
  std::int32_t absentAtSize = -1;
};

struct CutCall {
  const FunctionEntry* entry = nullptr;  // nullptr: the name is not a function
  std::string callText;                  // the text between the parentheses
  std::vector<CutArgument> arguments;    // every argument of the list, in order
};

// Cuts a call text (which begins with "("); an unmatched parenthesis is a fatal report.
CutCall CutCallText(std::string_view text, ErrorReport& errors);

class CallCache {
 public:
  // The cut of `text`, made on first use. References stay valid until Trim.
  CutCall& Get(std::string_view text, ErrorReport& errors);
  // Forgets every cut when the cache has grown large; only while no cut is in use.
  void Trim();

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::string, CutCall, TextHash, std::equal_to<>> calls_;
};

}  // namespace wrenly::expr
