// The functions that ask the user: the input box, the Yes/No/Cancel question, the next key.
#pragma once

#include <string>
#include <string_view>

namespace wrenly::expr {

class Evaluator;
class CallArguments;

// The word a Yes/No/Cancel box's answer gives the macro, the same for the function and the
// MESSAGE command: "YES", "NO" or "CANCEL", empty for a box that gave none of them.
std::string_view AnswerWord(int answer);

std::string FnInputBox(Evaluator& evaluator, CallArguments& args);
std::string FnMessage(Evaluator& evaluator, CallArguments& args);
std::string FnReadKey(Evaluator& evaluator, CallArguments& args);

}  // namespace wrenly::expr
