// Fuzzes the evaluator: any text, under any option setting, gives a value or an orderly report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "player/expr/evaluator.h"

namespace {

class EndingErrorReport : public wrenly::ErrorReport {
 public:
  void ReportError(std::string_view, bool) override { throw wrenly::ProgramEnd{1}; }
};

}  // namespace

// The first byte chooses the options (bit 0: unknown functions fatal, bit 1: undeclared
// variables fatal); the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const wrenly::expr::ExprOptions options{(data[0] & 1) != 0, (data[0] & 2) != 0};
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  wrenly::expr::VariableTable variables;
  EndingErrorReport errors;
  wrenly::expr::ExprEnvironment env{variables, errors, options};
  wrenly::expr::Evaluator evaluator(env);
  try {
    evaluator.Evaluate(text);
  } catch (const wrenly::ProgramEnd&) {
  }
  return 0;
}
