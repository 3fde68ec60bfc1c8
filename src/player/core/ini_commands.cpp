// WRITEINI and SAVEINI: values written into INI files, which are never left half written.
#include "common/text/encoding.h"
#include "common/text/sjis.h"
#include "player/core/commands.h"
#include "player/expr/file_failures.h"
#include "player/expr/macro_ini.h"

namespace wrenly::core {

namespace {

bool HasLineBreak(std::string_view s) {
  return text::Visible(s).find_first_of("\r\n") != std::string_view::npos;
}

// A name or value with a line break would be written as lines of its own (another key, another
// section) instead of the one value asked for: it is refused on every system.
void WriteIni(Player& player, std::string_view operation, const std::string& file,
              std::string_view section, std::string_view key, std::string_view value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
    expr::ReportFileFailure(player.env, operation, file, expr::FileFailure::CannotWrite,
                            text::Sjis("改行を含む名前や値は書き込めません"));
  }
  const platform::WriteOutcome outcome =
      player.desktop.system().profiles().Write(file, section, key, value);
  if (!outcome.written) {
    expr::ReportFileFailure(player.env, operation, file, expr::FileFailure::CannotWrite,
                            outcome.error);
  }
}

}  // namespace

// A name without a folder is the system's place for INI files (the current folder on Linux).
void CmdWriteIni(Player& player, MacroLine& line) {
  const std::string file = player.EvaluateArgument(line, 1);
  const std::string section = player.EvaluateArgument(line, 2);
  const std::string key = player.EvaluateArgument(line, 3);
  const std::string value = player.EvaluateArgument(line, 4);
  WriteIni(player, "WRITEINI", file, section, key, value);
}

void CmdSaveIni(Player& player, MacroLine& line) {
  const std::string& macroFile = player.driver.currentMacroFile;
  if (macroFile.empty()) {
    ReportFatal(player.errors, text::Sjis("マクロファイル名がありません : saveini"));
  }
  const std::string key = player.EvaluateArgument(line, 1);
  const std::string value = player.EvaluateArgument(line, 2);
  WriteIni(player, "SAVEINI", expr::MacroIniFile(macroFile), expr::kSaveIniSection, key, value);
}

}  // namespace wrenly::core
