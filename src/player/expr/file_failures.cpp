// The texts of the file failures.
#include "player/expr/file_failures.h"

#include <string>

#include "common/text/encoding.h"

namespace wrenly::expr {

namespace {

const char* Phrase(FileFailure failure) {
  switch (failure) {
    case FileFailure::CannotOpen:
      return " を開けません";
    case FileFailure::CannotRead:
      return " を読めません";
    case FileFailure::CannotWrite:
      return " に書き込めません";
    case FileFailure::OpenForWriting:
      return " は書き込み用に開かれています";
    case FileFailure::OpenForReading:
      return " は読み込み用に開かれています";
    case FileFailure::OntoItself:
      return " はコピー先と同じファイルです";
  }
  return "";
}

}  // namespace

void ReportFileFailure(ExprEnvironment& env, std::string_view operation, std::string_view file,
                       FileFailure failure, std::string_view reason) {
  if (env.desktop != nullptr) {
    if (const int exitCode = env.desktop->session().StopRequested()) throw ProgramEnd{exitCode};
  }
  std::string message =
      std::string(operation) + " : " + std::string(file) + text::Sjis(Phrase(failure));
  if (!reason.empty()) message += " : " + std::string(reason);
  ReportFatal(env.errors, message);
}

}  // namespace wrenly::expr
