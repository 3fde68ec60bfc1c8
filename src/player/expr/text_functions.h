// The nineteen text functions of the expression language.
#pragma once

#include <string>

namespace wrenly::expr {

class Evaluator;
class CallArguments;

std::string FnLen(Evaluator& evaluator, CallArguments& args);
std::string FnPos(Evaluator& evaluator, CallArguments& args);
std::string FnSubstr(Evaluator& evaluator, CallArguments& args);
std::string FnLeft(Evaluator& evaluator, CallArguments& args);
std::string FnRight(Evaluator& evaluator, CallArguments& args);
std::string FnTrim(Evaluator& evaluator, CallArguments& args);
std::string FnLtrim(Evaluator& evaluator, CallArguments& args);
std::string FnRtrim(Evaluator& evaluator, CallArguments& args);
std::string FnUpcase(Evaluator& evaluator, CallArguments& args);
std::string FnDowncase(Evaluator& evaluator, CallArguments& args);
std::string FnHankaku(Evaluator& evaluator, CallArguments& args);
std::string FnZenkaku(Evaluator& evaluator, CallArguments& args);
std::string FnChr(Evaluator& evaluator, CallArguments& args);
std::string FnAsc(Evaluator& evaluator, CallArguments& args);
std::string FnToken(Evaluator& evaluator, CallArguments& args);
std::string FnRetext(Evaluator& evaluator, CallArguments& args);
std::string FnFormat(Evaluator& evaluator, CallArguments& args);
std::string FnDate(Evaluator& evaluator, CallArguments& args);
std::string FnRandom(Evaluator& evaluator, CallArguments& args);

}  // namespace wrenly::expr
