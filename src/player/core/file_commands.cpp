// OPEN, CLOSE, READ and WRITE on the numbered files, and LOG. Every error of the language here is
// fatal; so is every refusal of the system, which the language has no message for.
#include <optional>
#include <string>

#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/core/argument_values.h"
#include "player/core/commands.h"
#include "player/expr/file_failures.h"

namespace wrenly::core {

namespace {

using expr::FileFailure;
using expr::ReportFileFailure;
using expr::TextFile;
using platform::FileMode;

std::optional<FileMode> ModeNamed(std::string_view mode) {
  if (mode == "INPUT") return FileMode::Read;
  if (mode == "OUTPUT") return FileMode::Write;
  if (mode == "APPEND") return FileMode::Append;
  return std::nullopt;
}

// The file of argument 1's number, open (both checks of the number).
TextFile& NumberedFile(Player& player, MacroLine& line) {
  return player.files.Opened(IntArgument(player, line, 1, 0), player.errors);
}

}  // namespace

void CmdOpen(Player& player, MacroLine& line) {
  const std::string name = player.EvaluateArgument(line, 1);
  const std::string mode = text::jUpperCase(line.arg[2]);
  const std::int32_t n = IntArgument(player, line, 3, 0);
  expr::FileTable::CheckNumber(n, player.errors);
  if (player.files.IsOpen(n)) {
    ReportFatal(player.errors, text::Sjis("ファイル番号") + std::to_string(n) +
                                   text::Sjis(" は既にオープンされています"));
  }
  const std::optional<FileMode> fileMode = ModeNamed(mode);
  if (!fileMode) ReportFatal(player.errors, mode + text::Sjis(" は不正な動作指定です"));
  platform::FileOpening opening = player.desktop.system().files().Open(name, *fileMode);
  if (opening.missing) {
    ReportFatal(player.errors, text::Sjis("ファイル ") + name + text::Sjis(" は存在しません"));
  }
  if (!opening.file) {
    ReportFileFailure(player.env, "OPEN", name, FileFailure::CannotOpen, opening.error);
  }
  player.files.Open(n, std::make_unique<TextFile>(std::move(opening.file), *fileMode, name));
}

void CmdClose(Player& player, MacroLine& line) {
  const std::int32_t n = IntArgument(player, line, 1, 0);
  const std::string name = player.files.Opened(n, player.errors).name();
  std::string error;
  if (!player.files.Close(n, error)) {
    ReportFileFailure(player.env, "CLOSE", name, FileFailure::CannotWrite, error);
  }
}

void CmdRead(Player& player, MacroLine& line) {
  TextFile& file = NumberedFile(player, line);
  const auto variable =
      player.variables.LookupVariable(line.arg[2], player.env.options.varError, player.errors);
  if (!variable) ReportFatal(player.errors, text::Sjis("不正な変数です：").append(line.text));
  if (!file.ForReading()) {
    ReportFileFailure(player.env, "READ", file.name(), FileFailure::OpenForWriting);
  }
  std::string read;
  if (!file.ReadLine(read)) {
    ReportFileFailure(player.env, "READ", file.name(), FileFailure::CannotRead, file.Error());
  }
  player.variables.SetVariableAt(variable->position, std::move(read));
}

void CmdWrite(Player& player, MacroLine& line) {
  TextFile& file = NumberedFile(player, line);
  if (file.ForReading()) {
    ReportFileFailure(player.env, "WRITE", file.name(), FileFailure::OpenForReading);
  }
  if (!file.WriteLine(player.EvaluateArgument(line, 2))) {
    ReportFileFailure(player.env, "WRITE", file.name(), FileFailure::CannotWrite, file.Error());
  }
}

// Every line opens, appends and closes the file, so the file is whole at every moment.
void CmdLog(Player& player, MacroLine& line) {
  const std::string name = player.EvaluateArgument(line, 1);
  const std::string text = player.EvaluateArgument(line, 2);
  platform::FileOpening opening = player.desktop.system().files().Open(name, FileMode::Append);
  if (!opening.file) {
    ReportFileFailure(player.env, "LOG", name, FileFailure::CannotOpen, opening.error);
  }
  TextFile log(std::move(opening.file), FileMode::Append, name);
  if (!log.WriteLine(text) || !log.Close()) {
    ReportFileFailure(player.env, "LOG", name, FileFailure::CannotWrite, log.Error());
  }
}

bool CloseOpenFiles(Player& player) {
  bool allWritten = true;
  player.files.CloseAll([&](const TextFile& file, std::string_view reason) {
    player.desktop.dialogs().Notify("CLOSE : " + file.name() + text::Sjis(" に書き込めません : ") +
                                    std::string(reason));
    allWritten = false;
  });
  return allWritten;
}

}  // namespace wrenly::core
