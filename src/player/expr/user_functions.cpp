// The functions that ask the user, each with input blocking lifted while it waits.
#include "player/expr/user_functions.h"

#include <cstdint>

#include "common/text/int_or_default.h"
#include "platform/dialogs.h"
#include "player/expr/desktop_access.h"
#include "player/expr/evaluator.h"
#include "player/expr/stop_request.h"

namespace wrenly::expr {

namespace {

constexpr std::uint32_t kReadKeyPollMs = 10;

// The keys readkey watches, mouse buttons included, as ranges of virtual-key codes.
struct CodeRange {
  int first;
  int last;
};
constexpr CodeRange kWatchedCodes[] = {
    {1, 4},   {8, 9},    {12, 13},   {16, 25},   {27, 29},   {32, 41},   {43, 57},
    {65, 90}, {96, 123}, {144, 145}, {186, 192}, {219, 228}, {230, 230}, {233, 239},
};

template <typename Visit>
void ForEachWatchedCode(Visit visit) {
  for (const CodeRange& range : kWatchedCodes) {
    for (int code = range.first; code <= range.last; ++code) {
      if (!visit(code)) return;
    }
  }
}

constexpr int kNoKey = 0;

// The highest watched key that is down when the wait begins: it counts only once it has been
// released and pressed again.
int HeldAtStart(platform::Input& input) {
  int held = kNoKey;
  ForEachWatchedCode([&](int code) {
    if (input.KeyDown(code)) held = code;
    return true;
  });
  return held;
}

// One pass over the watched keys in ascending order: the first one down that is not the held
// one; kNoKey when none. The held key is forgotten once it is up.
int Scan(platform::Input& input, int& held) {
  int found = kNoKey;
  ForEachWatchedCode([&](int code) {
    const bool down = input.KeyDown(code);
    if (code == held) {
      if (!down) held = kNoKey;
      return true;
    }
    if (down) found = code;
    return !down;
  });
  return found;
}

// Waits, in polls of 10 ms, for a key; the empty text after `seconds` (none when below 1).
std::string WaitForKey(platform::Desktop& desktop, const keys::KeyNameTable& names,
                       std::int32_t seconds) {
  platform::Input& input = desktop.input();
  platform::Clock& clock = desktop.clock();
  const std::uint64_t limitMs = seconds >= 1 ? static_cast<std::uint64_t>(seconds) * 1000 : 0;
  std::uint64_t waitedMs = 0;
  std::uint32_t last = clock.Milliseconds();
  int held = HeldAtStart(input);
  for (;;) {
    if (const int code = Scan(input, held); code != kNoKey) return names.Name(code);
    const std::uint32_t now = clock.Milliseconds();
    waitedMs += now - last;  // the tick wraps; its differences do not
    last = now;
    if (limitMs > 0 && waitedMs > limitMs) return {};
    clock.Sleep(kReadKeyPollMs);
    EndIfStopRequested(desktop.session());
  }
}

}  // namespace

std::string_view AnswerWord(int answer) {
  switch (answer) {
    case platform::id::kYes:
      return "YES";
    case platform::id::kNo:
      return "NO";
    case platform::id::kCancel:
      return "CANCEL";
    default:
      return {};
  }
}

std::string FnInputBox(Evaluator& evaluator, CallArguments& args) {
  return DialogsOf(evaluator, args).InputBox(args.Value(0), args.Value(1), args.Value(2));
}

// Every argument is read once, left to right, and the values are joined with nothing between.
std::string FnMessage(Evaluator& evaluator, CallArguments& args) {
  std::string text;
  for (std::string value; args.Next(value);) text += value;
  return std::string(
      AnswerWord(DialogsOf(evaluator, args).MessageBox(text, platform::mb::kYesNoCancel)));
}

std::string FnReadKey(Evaluator& evaluator, CallArguments& args) {
  platform::Desktop& desktop = DesktopOf(evaluator, args);
  PlayerDialogs& dialogs = DialogsOf(evaluator, args);
  const keys::KeyNameTable& names = KeyNamesOf(evaluator, args);
  const bool suspended = dialogs.SuspendInputBlock();
  std::string key = WaitForKey(desktop, names, text::IntOrDefault(args.Value(0), 0));
  dialogs.ResumeInputBlock(suspended);
  return key;
}

}  // namespace wrenly::expr
