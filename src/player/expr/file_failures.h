// The orderly end for what the system refuses and the macro language has no message for: a
// fatal report that names the operation, the file and the system's reason.
#pragma once

#include <string_view>

#include "player/expr/expr_environment.h"

namespace wrenly::expr {

enum class FileFailure {
  CannotOpen,      // "<op> : <file> を開けません : <reason>"
  CannotRead,      // "<op> : <file> を読めません : <reason>"
  CannotWrite,     // "<op> : <file> に書き込めません : <reason>"
  OpenForWriting,  // "<op> : <file> は書き込み用に開かれています" (reading it)
  OpenForReading,  // "<op> : <file> は読み込み用に開かれています" (writing it)
  OntoItself,      // "<op> : <file> はコピー先と同じファイルです"
};

// When a stop was requested from outside, the refusal was the wait it cut short (a pipe's read):
// the program ends with the stop's exit code instead, through the same shutdown.
[[noreturn]] void ReportFileFailure(ExprEnvironment& env, std::string_view operation,
                                    std::string_view file, FileFailure failure,
                                    std::string_view reason = {});

}  // namespace wrenly::expr
