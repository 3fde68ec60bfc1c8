// The functions that read the desktop: pointer, caret, windows, screen, pixels, input method.
#pragma once

#include <string>

namespace wrenly::expr {

class Evaluator;
class CallArguments;

std::string FnGetCopyright(Evaluator& evaluator, CallArguments& args);
std::string FnGetMouse(Evaluator& evaluator, CallArguments& args);
std::string FnGetCaret(Evaluator& evaluator, CallArguments& args);
std::string FnGetWindowPos(Evaluator& evaluator, CallArguments& args);
std::string FnGetHeight(Evaluator& evaluator, CallArguments& args);
std::string FnGetWidth(Evaluator& evaluator, CallArguments& args);
std::string FnGetScreenHeight(Evaluator& evaluator, CallArguments& args);
std::string FnGetScreenWidth(Evaluator& evaluator, CallArguments& args);
std::string FnGetPixel(Evaluator& evaluator, CallArguments& args);
std::string FnGetIme(Evaluator& evaluator, CallArguments& args);
std::string FnFindWindow(Evaluator& evaluator, CallArguments& args);

}  // namespace wrenly::expr
