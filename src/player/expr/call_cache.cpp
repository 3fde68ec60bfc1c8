// Cutting call texts once.
#include "player/expr/call_cache.h"

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/expr/arguments.h"

namespace wrenly::expr {

namespace {

ArgumentKind KindOf(std::string_view raw) {
  if (raw.starts_with('(')) return ArgumentKind::Call;
  if (raw.starts_with('"')) return ArgumentKind::Quoted;
  if (!raw.starts_with('%')) return ArgumentKind::Word;
  return raw.find('[') == std::string_view::npos ? ArgumentKind::PlainVariable
                                                 : ArgumentKind::Variable;
}

// What a kept cut of `text` takes: the copy of the text, its arguments and the entry around them.
std::size_t Footprint(std::string_view text, const CutCall& cut) {
  constexpr std::size_t kEntry = sizeof(std::string) + sizeof(CutCall) + 4 * sizeof(void*);
  return kEntry + text.size() + cut.arguments.size() * sizeof(CutArgument);
}

// Moves the views of a cut from one copy of its text to another.
void Rebase(CutCall& cut, std::string_view from, std::string_view to) {
  const auto moved = [&](std::string_view view) {
    return to.substr(static_cast<std::size_t>(view.data() - from.data()), view.size());
  };
  cut.callText = moved(cut.callText);
  for (CutArgument& argument : cut.arguments) argument.raw = moved(argument.raw);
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
    argument.raw = NextArgument(list, errors);
    argument.kind = KindOf(argument.raw);
    call.arguments.push_back(std::move(argument));
  }
  return call;
}

CutCall& CallCache::Get(std::string_view text, ErrorReport& errors, CutCall& scratch) {
  if (const auto found = calls_.find(text); found != calls_.end()) return found->second;
  scratch = CutCallText(text, errors);
  const std::size_t footprint = Footprint(text, scratch);
  if (calls_.size() >= kMaxCalls || footprint > kMaxBytes - bytes_) {
    full_ = true;
    return scratch;
  }
  // A node never moves, so views into its key stay where they point.
  const auto kept = calls_.try_emplace(std::string(text)).first;
  Rebase(scratch, text, kept->first);
  kept->second = std::move(scratch);
  bytes_ += footprint;
  return kept->second;
}

void CallCache::Trim() {
  if (!full_) return;
  calls_.clear();
  bytes_ = 0;
  full_ = false;
}

}  // namespace wrenly::expr
