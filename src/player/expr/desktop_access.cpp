// The desktop and the player's dialogs as the functions reach them.
#include "player/expr/desktop_access.h"

#include <string>

#include "common/text/encoding.h"

namespace wrenly::expr {

namespace {

[[noreturn]] void NoDesktop(Evaluator& evaluator, CallArguments& args) {
  ReportFatal(evaluator.Errors(),
              text::Sjis("デスクトップがありません：") + std::string(args.Name()));
}

}  // namespace

platform::Desktop& DesktopOf(Evaluator& evaluator, CallArguments& args) {
  if (evaluator.Env().desktop == nullptr) NoDesktop(evaluator, args);
  return *evaluator.Env().desktop;
}

PlayerDialogs& DialogsOf(Evaluator& evaluator, CallArguments& args) {
  if (evaluator.Env().dialogs == nullptr) NoDesktop(evaluator, args);
  return *evaluator.Env().dialogs;
}

const keys::KeyNameTable& KeyNamesOf(Evaluator& evaluator, CallArguments& args) {
  if (evaluator.Env().keyNames == nullptr) NoDesktop(evaluator, args);
  return *evaluator.Env().keyNames;
}

}  // namespace wrenly::expr
