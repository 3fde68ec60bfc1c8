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
    {"div", F, OpDiv},
    {"mod", F, OpMod},
    {"&", V, OpConcat},
    {"=", F, OpEqual},
    {"<>", F, OpNotEqual},
    {">", F, OpGreater},
    {"<", F, OpLess},
    {">=", F, OpGreaterEqual},
    {"<=", F, OpLessEqual},
    {"in", F, OpIn},
    {"not", F, OpNot},
    {"or", V, OpOr},
    {"and", V, OpAnd},
    {"len", F, FnLen},
    {"pos", F, FnPos},
    {"substr", F, FnSubstr},
    {"left", F, FnLeft},
    {"right", F, FnRight},
    {"trim", F, FnTrim},
    {"ltrim", F, FnLtrim},
    {"rtrim", F, FnRtrim},
    {"upcase", F, FnUpcase},
    {"downcase", F, FnDowncase},
    {"hankaku", F, FnHankaku},
    {"zenkaku", F, FnZenkaku},
    {"chr", F, FnChr},
    {"asc", F, FnAsc},
    {"token", F, FnToken},
    {"retext", F, FnRetext},
    {"format", F, FnFormat},
    {"date", F, FnDate},
    {"random", F, FnRandom},
    {"getcopyright", F, FnGetCopyright},
    {"getmouse", F, FnGetMouse},
    {"getcaret", F, FnGetCaret},
    {"getwindowpos", F, FnGetWindowPos},
    {"inputbox", F, FnInputBox},
    {"readkey", F, FnReadKey},
    {"getpixel", F, FnGetPixel},
    {"message", V, FnMessage},
    {"eof", F, FnEof},
    {"fileexists", F, FnFileExists},
    {"find-window", F, FnFindWindow},
    {"get-ime", F, FnGetIme},
    {"getheight", F, FnGetHeight},
    {"getwidth", F, FnGetWidth},
    {"copyfile", F, FnCopyFile},
    {"deletefile", F, FnDeleteFile},
    {"movefile", F, FnMoveFile},
    {"renamefile", F, FnMoveFile},
    {"createdir", F, FnCreateDir},
    {"deletedir", F, FnDeleteDir},
    {"direxists", F, FnDirExists},
    {"getfilesize", F, FnGetFileSize},
    {"getenv", F, FnGetEnv},
    {"getcurrentdir", F, FnGetCurrentDir},
    {"getexedir", F, FnGetExeDir},
    {"readini", F, FnReadIni},
    {"loadini", F, FnLoadIni},
    {"comparefile", F, FnCompareFile},
    {"getscreenheight", F, FnGetScreenHeight},
    {"getscreenwidth", F, FnGetScreenWidth},
    {"getgraphpixel", F, FnGetGraphPixel},
    {"searchgraph", F, FnSearchGraph},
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
