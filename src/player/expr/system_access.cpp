// The operating-system layer as the functions reach it.
#include "player/expr/system_access.h"

#include "common/text/encoding.h"

namespace wrenly::expr {

platform::System& SystemOf(Evaluator& evaluator, CallArguments& args) {
  ExprEnvironment& env = evaluator.Env();
  if (env.desktop == nullptr) {
    ReportFatal(env.errors, text::Sjis("システムがありません：") + std::string(args.Name()));
  }
  return env.desktop->system();
}

}  // namespace wrenly::expr
