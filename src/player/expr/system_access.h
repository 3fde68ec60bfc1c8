// The operating-system layer as the functions reach it.
#pragma once

#include "platform/system.h"
#include "player/expr/evaluator.h"

namespace wrenly::expr {

// The system of the evaluator's desktop; a fatal report naming the function when there is none
// (the tests of the pure functions run without a desktop).
platform::System& SystemOf(Evaluator& evaluator, CallArguments& args);

}  // namespace wrenly::expr
