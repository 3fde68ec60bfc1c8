// The names of the expression language's operators and functions, each bound to one routine.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wrenly::expr {

class Evaluator;
class CallArguments;

using Builtin = std::string (*)(Evaluator& evaluator, CallArguments& args);

enum class Arity {
  Variadic,  // arguments read one at a time by the routine
  UpToFive,  // the first five read before the routine acts
};

inline constexpr int kAnyNumber = -1;

struct FunctionEntry {
  std::string_view name;
  Arity arity;
  Builtin routine;
  // The arguments an UpToFive function makes use of; those after them are read, and ignored.
  int uses = kAnyNumber;
};

// The entry for a name, compared after lower-casing; nullptr when the name is unknown.
const FunctionEntry* FindFunction(std::string_view name);

// Every operator and function in the table's order.
std::span<const FunctionEntry> AllFunctions();

}  // namespace wrenly::expr
