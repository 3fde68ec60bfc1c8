// The file, folder, INI and environment functions of the expression language.
#pragma once

#include <string>

namespace wrenly::expr {

class Evaluator;
class CallArguments;

// file_functions.cpp: the numbered files and tests of files.
std::string FnEof(Evaluator& evaluator, CallArguments& args);
std::string FnFileExists(Evaluator& evaluator, CallArguments& args);
std::string FnDirExists(Evaluator& evaluator, CallArguments& args);
std::string FnGetFileSize(Evaluator& evaluator, CallArguments& args);
std::string FnCompareFile(Evaluator& evaluator, CallArguments& args);

// file_operations.cpp: copies, moves and folders, "True" when done.
std::string FnCopyFile(Evaluator& evaluator, CallArguments& args);
std::string FnDeleteFile(Evaluator& evaluator, CallArguments& args);
// Also "renamefile": the same operation.
std::string FnMoveFile(Evaluator& evaluator, CallArguments& args);
std::string FnCreateDir(Evaluator& evaluator, CallArguments& args);
std::string FnDeleteDir(Evaluator& evaluator, CallArguments& args);

// environment_functions.cpp: the environment, the folders of the process, INI values.
std::string FnGetEnv(Evaluator& evaluator, CallArguments& args);
std::string FnGetCurrentDir(Evaluator& evaluator, CallArguments& args);
std::string FnGetExeDir(Evaluator& evaluator, CallArguments& args);
std::string FnReadIni(Evaluator& evaluator, CallArguments& args);
std::string FnLoadIni(Evaluator& evaluator, CallArguments& args);

}  // namespace wrenly::expr
