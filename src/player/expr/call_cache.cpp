// Cutting call texts once.
#include "player/expr/call_cache.h"

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/expr/arguments.h"

namespace wrenly::expr {

namespace {

// Calls built at run time (a variable holding a call whose text keeps changing) must not make
// the cache grow without bound.
constexpr std::size_t kMaxCachedCalls = 4096;

bool IsPlainName(std::string_view raw) {
  return raw.starts_with('%') && raw.find('[') == std::string_view::npos;
}

}  // namespace

CutCall CutCallText(std::string_view text, ErrorReport& errors) {
  const std::string_view inner = text.substr(1);
  const int close = FindCloseParen(inner);
  if (close == 0) {
    ReportFatal(errors, text::Sjis("(～) が閉じていません：(") + std::string(inner));
  }
  CutCall call;
  call.callText = inner.substr(0, close == 1 ? 0 : text::jCharsToBytes(inner, close - 1).bytes);
  // The call text is balanced (its closing parenthesis was found past every quote and group),
  // so none of these cuts can fail.
  std::string_view list = call.callText;
  call.entry = FindFunction(NextArgument(list, errors));
  while (!list.empty()) {
    CutArgument argument;
    argument.raw = std::string(NextArgument(list, errors));
    argument.plainName = IsPlainName(argument.raw);
    call.arguments.push_back(std::move(argument));
  }
  return call;
}

CutCall& CallCache::Get(std::string_view text, ErrorReport& errors) {
  auto found = calls_.find(text);
  if (found != calls_.end()) return found->second;
  return calls_.emplace(std::string(text), CutCallText(text, errors)).first->second;
}

void CallCache::Trim() {
  if (calls_.size() > kMaxCachedCalls) calls_.clear();
}

}  // namespace wrenly::expr
