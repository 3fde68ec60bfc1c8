// The image functions: a pixel of a loaded picture, and where one picture lies in another.
#pragma once

#include <string>

#include "platform/image.h"

namespace wrenly::expr {

class Evaluator;
class CallArguments;

std::string FnGetGraphPixel(Evaluator& evaluator, CallArguments& args);
std::string FnSearchGraph(Evaluator& evaluator, CallArguments& args);

// A colour as the language writes it: upper-case hexadecimal without leading zeros.
std::string ColourText(platform::Colour colour);

}  // namespace wrenly::expr
