// The one table of the expression language's 67 operator and function names.
#include "player/expr/function_table.h"

#include <unordered_map>

#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "player/expr/evaluator.h"
#include "player/expr/file_functions.h"
#include "player/expr/graph_functions.h"
#include "player/expr/operators.h"
#include "player/expr/text_functions.h"

namespace wrenly::expr {
namespace {

// The system and screen functions that are not part of this build yet.
std::string NotAvailable(Evaluator& evaluator, CallArguments& args) {
  ReportFatal(evaluator.Errors(),
              text::Sjis("この版では使えない関数です : ") + std::string(args.Name()));
}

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
    {"getcopyright", F, NotAvailable},
    {"getmouse", F, NotAvailable},
    {"getcaret", F, NotAvailable},
    {"getwindowpos", F, NotAvailable},
    {"inputbox", F, NotAvailable},
    {"readkey", F, NotAvailable},
    {"getpixel", F, NotAvailable},
    {"message", V, NotAvailable},
    {"eof", F, FnEof},
    {"fileexists", F, FnFileExists},
    {"find-window", F, NotAvailable},
    {"get-ime", F, NotAvailable},
    {"getheight", F, NotAvailable},
    {"getwidth", F, NotAvailable},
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
    {"getscreenheight", F, NotAvailable},
    {"getscreenwidth", F, NotAvailable},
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

const FunctionEntry* FindFunction(std::string_view name) {
  const auto found = Index().find(text::AsciiLower(name));
  return found == Index().end() ? nullptr : found->second;
}

}  // namespace wrenly::expr
