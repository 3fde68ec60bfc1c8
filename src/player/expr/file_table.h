// The macro language's three numbered files, which live as long as the player: a file stays open
// from one run to the next until CLOSE or the player's shutdown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "player/expr/error_report.h"
#include "player/expr/text_file.h"

namespace wrenly::expr {

class FileTable {
 public:
  static constexpr int kFiles = 3;  // file numbers 1 to 3; there is no 0

  // The first check of a file number: fatal "ファイル番号（ n ）は不正です" outside 1 to 3.
  static void CheckNumber(std::int32_t n, ErrorReport& errors);
  // Both checks: also fatal "ファイル番号n はオープンされていません" when n is not open.
  TextFile& Opened(std::int32_t n, ErrorReport& errors);

  bool IsOpen(std::int32_t n) const { return Slot(n) != nullptr; }
  void Open(std::int32_t n, std::unique_ptr<TextFile> file) { Slot(n) = std::move(file); }
  // Closes number n, which must be open; false when the system refused (the file is gone from
  // the table all the same, with `Error()` read before).
  bool Close(std::int32_t n, std::string& error);
  // Closes every open file, calling `failed` with the file and the reason of each that the
  // system refused. The one shutdown path of the player calls it.
  void CloseAll(const std::function<void(const TextFile&, std::string_view reason)>& failed);

 private:
  std::unique_ptr<TextFile>& Slot(std::int32_t n) {
    return files_[static_cast<std::size_t>(n - 1)];
  }
  const std::unique_ptr<TextFile>& Slot(std::int32_t n) const {
    return files_[static_cast<std::size_t>(n - 1)];
  }

  std::array<std::unique_ptr<TextFile>, kFiles> files_;
};

}  // namespace wrenly::expr
