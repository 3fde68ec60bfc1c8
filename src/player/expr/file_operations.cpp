// copyfile, deletefile, movefile (and renamefile), createdir and deletedir. The system's refusals
// are "False", as the language defines them.
#include "common/text/letter_case.h"
#include "player/expr/evaluator.h"
#include "player/expr/file_failures.h"
#include "player/expr/file_functions.h"
#include "player/expr/operators.h"
#include "player/expr/system_access.h"

namespace wrenly::expr {

namespace {

platform::Files& FilesOf(Evaluator& evaluator, CallArguments& args) {
  return SystemOf(evaluator, args).files();
}

}  // namespace

// Overwriting only when the third argument, upper-cased, is "TRUE". A copy onto the source itself
// would lose it on a system that lets it happen: it ends the macro in order instead.
std::string FnCopyFile(Evaluator& evaluator, CallArguments& args) {
  const bool overwrite = text::AsciiUpper(args.Value(2)) == "TRUE";
  const platform::CopyOutcome outcome =
      FilesOf(evaluator, args).Copy(args.Value(0), args.Value(1), overwrite);
  if (outcome == platform::CopyOutcome::OntoItself) {
    ReportFileFailure(evaluator.Env(), "copyfile", args.Value(0), FileFailure::OntoItself);
  }
  return TruthText(outcome == platform::CopyOutcome::Copied);
}

std::string FnDeleteFile(Evaluator& evaluator, CallArguments& args) {
  return TruthText(FilesOf(evaluator, args).Delete(args.Value(0)));
}

std::string FnMoveFile(Evaluator& evaluator, CallArguments& args) {
  return TruthText(FilesOf(evaluator, args).Move(args.Value(0), args.Value(1)));
}

std::string FnCreateDir(Evaluator& evaluator, CallArguments& args) {
  return TruthText(FilesOf(evaluator, args).CreateFolder(args.Value(0)));
}

std::string FnDeleteDir(Evaluator& evaluator, CallArguments& args) {
  return TruthText(FilesOf(evaluator, args).RemoveFolder(args.Value(0)));
}

}  // namespace wrenly::expr
