// The one table of the expression language's 67 operator and function names.
#include "player/expr/function_table.h"

#include <unordered_map>

#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "player/expr/desktop_functions.h"
#include "player/expr/evaluator.h"
#include "player/expr/file_functions.h"
#include "player/expr/graph_functions.h"
#include "player/expr/operators.h"
#include "player/expr/text_functions.h"
#include "player/expr/user_functions.h"

namespace wrenly::expr {
namespace {

constexpr Arity V = Arity::Variadic;
constexpr Arity F = Arity::UpToFive;

constexpr FunctionEntry kFunctions[] = {
    {"+", V, OpAdd},
    {"-", V, OpSubtract},
    {"*", V, OpMultiply},
    {"div", F, OpDiv, 2},
    {"mod", F, OpMod, 2},
    {"&", V, OpConcat},
    {"=", F, OpEqual, 2},
    {"<>", F, OpNotEqual, 2},
    {">", F, OpGreater, 2},
    {"<", F, OpLess, 2},
    {">=", F, OpGreaterEqual, 2},
    {"<=", F, OpLessEqual, 2},
    {"in", F, OpIn, 2},
    {"not", F, OpNot, 1},
    {"or", V, OpOr},
    {"and", V, OpAnd},
    {"len", F, FnLen, 1},
    {"pos", F, FnPos, 2},
    {"substr", F, FnSubstr, 3},
    {"left", F, FnLeft, 2},
    {"right", F, FnRight, 2},
    {"trim", F, FnTrim, 1},
    {"ltrim", F, FnLtrim, 1},
    {"rtrim", F, FnRtrim, 1},
    {"upcase", F, FnUpcase, 1},
    {"downcase", F, FnDowncase, 1},
    {"hankaku", F, FnHankaku, 1},
    {"zenkaku", F, FnZenkaku, 1},
    {"chr", F, FnChr, 1},
    {"asc", F, FnAsc, 1},
    {"token", F, FnToken, 2},
    {"retext", F, FnRetext, 3},
    {"format", F, FnFormat, 3},
    {"date", F, FnDate, 1},
    {"random", F, FnRandom, 1},
    {"getcopyright", F, FnGetCopyright, 0},
    {"getmouse", F, FnGetMouse, 0},
    {"getcaret", F, FnGetCaret, 0},
    {"getwindowpos", F, FnGetWindowPos, 0},
    {"inputbox", F, FnInputBox, 3},
    {"readkey", F, FnReadKey, 1},
    {"getpixel", F, FnGetPixel, 2},
    {"message", V, FnMessage},
    {"eof", F, FnEof, 1},
    {"fileexists", F, FnFileExists, 1},
    {"find-window", F, FnFindWindow, 1},
    {"get-ime", F, FnGetIme, 0},
    {"getheight", F, FnGetHeight, 0},
    {"getwidth", F, FnGetWidth, 0},
    {"copyfile", F, FnCopyFile, 3},
    {"deletefile", F, FnDeleteFile, 1},
    {"movefile", F, FnMoveFile, 2},
    {"renamefile", F, FnMoveFile, 2},
    {"createdir", F, FnCreateDir, 1},
    {"deletedir", F, FnDeleteDir, 1},
    {"direxists", F, FnDirExists, 1},
    {"getfilesize", F, FnGetFileSize, 1},
    {"getenv", F, FnGetEnv, 1},
    {"getcurrentdir", F, FnGetCurrentDir, 0},
    {"getexedir", F, FnGetExeDir, 0},
    {"readini", F, FnReadIni, 3},
    {"loadini", F, FnLoadIni, 1},
    {"comparefile", F, FnCompareFile, 2},
    {"getscreenheight", F, FnGetScreenHeight, 0},
    {"getscreenwidth", F, FnGetScreenWidth, 0},
    {"getgraphpixel", F, FnGetGraphPixel, 2},
    {"searchgraph", F, FnSearchGraph, 2},
};
static_assert(std::size(kFunctions) == 67);

const std::unordered_map<std::string_view, const FunctionEntry*>& Index() {
  static const auto index = [] {
    std::unordered_map<std::string_view, const FunctionEntry*> built;
    for (const FunctionEntry& entry : kFunctions) built.emplace(entry.name, &entry);
    return built;
  }();
  return index;
}

}  // namespace

std::span<const FunctionEntry> AllFunctions() { return kFunctions; }

const FunctionEntry* FindFunction(std::string_view name) {
  const auto found = Index().find(text::AsciiLower(name));
  return found == Index().end() ? nullptr : found->second;
}

}  // namespace wrenly::expr
