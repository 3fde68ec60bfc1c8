// eof, fileexists, direxists, getfilesize and comparefile.
#include "player/expr/file_functions.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "common/text/sjis.h"
#include "player/expr/evaluator.h"
#include "player/expr/file_failures.h"
#include "player/expr/file_table.h"
#include "player/expr/operators.h"
#include "player/expr/system_access.h"

namespace wrenly::expr {

namespace {

// The first entry of the directory search, when it is a file.
std::optional<platform::DirectoryEntry> FoundFile(platform::System& system,
                                                  std::string_view pattern) {
  std::optional<platform::DirectoryEntry> entry = system.files().FindFirst(pattern);
  if (entry && entry->folder) return std::nullopt;
  return entry;
}

// Fills `block` as far as the file goes: the count, nullopt when the system refused a read.
std::optional<std::size_t> ReadBlock(platform::OpenFile& file, std::span<char> block) {
  std::size_t filled = 0;
  while (filled < block.size()) {
    const std::optional<std::size_t> count =
        file.Read(block.data() + filled, block.size() - filled);
    if (!count) return std::nullopt;
    if (*count == 0) break;
    filled += *count;
  }
  return filled;
}

std::unique_ptr<platform::OpenFile> OpenToCompare(Evaluator& evaluator, platform::System& system,
                                                  const std::string& name) {
  platform::FileOpening opening = system.files().Open(name, platform::FileMode::Read);
  if (!opening.file) {
    ReportFileFailure(evaluator.Env(), "comparefile", name, FileFailure::CannotOpen, opening.error);
  }
  return std::move(opening.file);
}

// Two files of the same size, block by block; the first difference ends the comparison.
bool SameBytes(Evaluator& evaluator, platform::System& system, const std::string& name1,
               const std::string& name2) {
  const std::unique_ptr<platform::OpenFile> file1 = OpenToCompare(evaluator, system, name1);
  const std::unique_ptr<platform::OpenFile> file2 = OpenToCompare(evaluator, system, name2);
  static constexpr std::size_t kBlock = 64 * 1024;
  std::vector<char> block1(kBlock), block2(kBlock);
  while (true) {
    const std::optional<std::size_t> count1 = ReadBlock(*file1, block1);
    if (!count1) {
      ReportFileFailure(evaluator.Env(), "comparefile", name1, FileFailure::CannotRead,
                        file1->Error());
    }
    const std::optional<std::size_t> count2 = ReadBlock(*file2, block2);
    if (!count2) {
      ReportFileFailure(evaluator.Env(), "comparefile", name2, FileFailure::CannotRead,
                        file2->Error());
    }
    if (*count1 != *count2 || std::memcmp(block1.data(), block2.data(), *count1) != 0) {
      return false;
    }
    if (*count1 < kBlock) return true;
  }
}

}  // namespace

// The number is evaluated once more before it is read.
std::string FnEof(Evaluator& evaluator, CallArguments& args) {
  ExprEnvironment& env = evaluator.Env();
  const std::int32_t n = text::IntOrDefault(evaluator.Evaluate(args.Value(0)), 0);
  TextFile& file = env.files->Opened(n, env.errors);
  if (!file.ForReading()) {
    ReportFileFailure(env, "eof", file.name(), FileFailure::OpenForWriting);
  }
  const std::optional<bool> atEnd = file.AtEnd();
  if (!atEnd) ReportFileFailure(env, "eof", file.name(), FileFailure::CannotRead, file.Error());
  return TruthText(*atEnd);
}

std::string FnFileExists(Evaluator& evaluator, CallArguments& args) {
  return TruthText(FoundFile(SystemOf(evaluator, args), args.Value(0)).has_value());
}

// A last character that is a "\" of its own (not the trail byte of a character) marks a folder.
std::string FnDirExists(Evaluator& evaluator, CallArguments& args) {
  std::string path = args.Value(0);
  if (text::jPadLeft(path, 1) != "\\") path += '\\';
  return TruthText(SystemOf(evaluator, args).files().FolderExists(path));
}

// The low 32 bits of the size, as a signed number.
std::string FnGetFileSize(Evaluator& evaluator, CallArguments& args) {
  const std::optional<platform::DirectoryEntry> file =
      FoundFile(SystemOf(evaluator, args), args.Value(0));
  if (!file) return TruthText(false);
  return text::IntToText(static_cast<std::int32_t>(static_cast<std::uint32_t>(file->size)));
}

// Files of different sizes differ, whatever the low 32 bits of their sizes say.
std::string FnCompareFile(Evaluator& evaluator, CallArguments& args) {
  platform::System& system = SystemOf(evaluator, args);
  std::array<std::uint64_t, 2> sizes{};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::optional<platform::DirectoryEntry> file = FoundFile(system, args.Value(i));
    if (!file) {
      ReportFatal(evaluator.Errors(),
                  text::Sjis("指定したファイルがありません : comparefile") + args.Value(i));
    }
    sizes[i] = file->size;
  }
  if (sizes[0] != sizes[1]) return TruthText(false);
  return TruthText(SameBytes(evaluator, system, args.Value(0), args.Value(1)));
}

}  // namespace wrenly::expr
