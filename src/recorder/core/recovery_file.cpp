// The recording kept when the recorder is ended before it could save it, and given back at the
// next start.
#include "recorder/core/recovery_file.h"

#include "common/text/encoding.h"
#include "recorder/core/memo_text.h"

namespace wrenly::recorder {

platform::WriteOutcome RecoveryFile::Keep(std::string_view memoUtf8) {
  if (memoUtf8.empty()) return {};
  MacroBytes macro = MemoToMacro(memoUtf8);
  if (!macro.error.empty()) macro = MemoToMacro(text::Cp932ToUtf8(text::Utf8ToCp932(memoUtf8)));
  return system_.WriteFile(path_, macro.bytes);
}

// Lines end at CR LF as the file was written; a lone CR or LF that an editor left ends one too.
std::optional<std::vector<std::string>> RecoveryFile::Lines() {
  const platform::FileContents contents = system_.ReadFile(path_);
  if (!contents.read) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  const std::string& bytes = contents.bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') {
      line += bytes[i];
      continue;
    }
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void RecoveryFile::Forget() {
  if (system_.FileExists(path_)) system_.files().Delete(path_);
}

}  // namespace wrenly::recorder
