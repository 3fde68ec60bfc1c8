// The numbered files and the checks of a file number, with the language's messages.
#include "player/expr/file_table.h"

#include <string>

#include "common/text/encoding.h"

namespace wrenly::expr {

void FileTable::CheckNumber(std::int32_t n, ErrorReport& errors) {
  if (n < 1 || n > kFiles) {
    ReportFatal(errors,
                text::Sjis("ファイル番号（ ") + std::to_string(n) + text::Sjis(" ）は不正です"));
  }
}

TextFile& FileTable::Opened(std::int32_t n, ErrorReport& errors) {
  CheckNumber(n, errors);
  if (!IsOpen(n)) {
    ReportFatal(errors, text::Sjis("ファイル番号") + std::to_string(n) +
                            text::Sjis(" はオープンされていません"));
  }
  return *Slot(n);
}

bool FileTable::Close(std::int32_t n, std::string& error) {
  const std::unique_ptr<TextFile> file = std::move(Slot(n));
  if (file->Close()) return true;
  error = file->Error();
  return false;
}

void FileTable::CloseAll(
    const std::function<void(const TextFile&, std::string_view reason)>& failed) {
  for (std::unique_ptr<TextFile>& slot : files_) {
    const std::unique_ptr<TextFile> file = std::move(slot);
    if (file && !file->Close()) failed(*file, file->Error());
  }
}

}  // namespace wrenly::expr
