// The sixteen operators of the expression language and the truth values they share.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::expr {

class Evaluator;
class CallArguments;

// A value counts as true when, lower-cased, it is "true".
bool IsTrueText(std::string_view value);
// "True" or "False".
std::string TruthText(bool value);

// Arithmetic on 32-bit integers that wraps around.
std::string OpAdd(Evaluator& evaluator, CallArguments& args);
std::string OpSubtract(Evaluator& evaluator, CallArguments& args);
std::string OpMultiply(Evaluator& evaluator, CallArguments& args);
std::string OpDiv(Evaluator& evaluator, CallArguments& args);
std::string OpMod(Evaluator& evaluator, CallArguments& args);

// Texts and comparisons.
std::string OpConcat(Evaluator& evaluator, CallArguments& args);
std::string OpEqual(Evaluator& evaluator, CallArguments& args);
std::string OpNotEqual(Evaluator& evaluator, CallArguments& args);
std::string OpGreater(Evaluator& evaluator, CallArguments& args);
std::string OpLess(Evaluator& evaluator, CallArguments& args);
std::string OpGreaterEqual(Evaluator& evaluator, CallArguments& args);
std::string OpLessEqual(Evaluator& evaluator, CallArguments& args);
std::string OpIn(Evaluator& evaluator, CallArguments& args);

// Logic; "or" and "and" stop reading at the argument that decides.
std::string OpNot(Evaluator& evaluator, CallArguments& args);
std::string OpOr(Evaluator& evaluator, CallArguments& args);
std::string OpAnd(Evaluator& evaluator, CallArguments& args);

}  // namespace wrenly::expr
