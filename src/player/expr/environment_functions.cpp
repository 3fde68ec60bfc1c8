// getenv, getcurrentdir, getexedir, readini and loadini.
#include "common/text/encoding.h"
#include "player/expr/evaluator.h"
#include "player/expr/file_functions.h"
#include "player/expr/macro_ini.h"
#include "player/expr/operators.h"
#include "player/expr/system_access.h"

namespace wrenly::expr {

// The whole value, however long: the system's fixed buffer that once cut long values off is not
// the language's concern. An empty value is "False", as no value is.
std::string FnGetEnv(Evaluator& evaluator, CallArguments& args) {
  std::optional<std::string> value = SystemOf(evaluator, args).EnvironmentVariable(args.Value(0));
  if (!value || value->empty()) return TruthText(false);
  return std::move(*value);
}

std::string FnGetCurrentDir(Evaluator& evaluator, CallArguments& args) {
  return SystemOf(evaluator, args).CurrentFolder();
}

// Ends in the separator.
std::string FnGetExeDir(Evaluator& evaluator, CallArguments& args) {
  return SystemOf(evaluator, args).ExecutableFolder();
}

// A file that does not exist has no values: the empty text, as for an absent key. The whole
// value, however long.
std::string FnReadIni(Evaluator& evaluator, CallArguments& args) {
  return SystemOf(evaluator, args)
      .profiles()
      .Read(args.Value(0), args.Value(1), args.Value(2))
      .value_or(std::string());
}

std::string FnLoadIni(Evaluator& evaluator, CallArguments& args) {
  const std::string* macroFile = evaluator.Env().macroFile;
  if (macroFile == nullptr || macroFile->empty()) {
    ReportFatal(evaluator.Errors(), text::Sjis("マクロファイル名がありません : loadini"));
  }
  return SystemOf(evaluator, args)
      .profiles()
      .Read(MacroIniFile(*macroFile), kSaveIniSection, args.Value(0))
      .value_or(std::string());
}

}  // namespace wrenly::expr
