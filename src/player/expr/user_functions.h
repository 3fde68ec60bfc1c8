// The functions that ask the user: the input box, the Yes/No/Cancel question, the next key.
#pragma once

#include <string>

namespace wrenly::expr {

class Evaluator;
class CallArguments;

std::string FnInputBox(Evaluator& evaluator, CallArguments& args);
std::string FnMessage(Evaluator& evaluator, CallArguments& args);
std::string FnReadKey(Evaluator& evaluator, CallArguments& args);

}  // namespace wrenly::expr
