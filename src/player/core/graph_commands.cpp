// OPENGRAPH and CLOSEGRAPH: bitmap files loaded into the image slots, and freed.
#include <string>

#include "common/image/bitmap_reader.h"
#include "common/text/encoding.h"
#include "common/text/letter_case.h"
#include "player/core/commands.h"
#include "player/core/file_names.h"
#include "player/expr/operators.h"

namespace wrenly::core {

namespace {

// The slot that argument 1 names; `what` becomes the command word and the number as given.
int Slot(Player& player, MacroLine& line, std::string_view word, std::string& what) {
  const std::string number = player.EvaluateArgument(line, 1);
  what = std::string(word) + " " + number;
  const std::optional<int> n = expr::SlotNumber(number);
  if (!n) expr::ReportBadSlotNumber(player.errors, what);
  return *n;
}

void CheckFile(Player& player, const std::string& file, const std::string& shown) {
  if (text::AsciiUpper(Extension(file)) != ".BMP") {
    ReportFatal(player.errors,
                text::Sjis("指定したファイルの拡張子が BMP ではありません : ") + shown);
  }
  if (!player.desktop.system().FileExists(file)) {
    ReportFatal(player.errors, text::Sjis("指定した画像ファイルがありません : ") + shown);
  }
}

// A file that is there but cannot be read as a bitmap ends the macro with the reason.
platform::Image Load(Player& player, const std::string& file, const std::string& shown) {
  platform::FileContents contents = player.desktop.system().ReadFile(file);
  if (!contents.exists) {
    ReportFatal(player.errors, text::Sjis("指定した画像ファイルがありません : ") + shown);
  }
  if (!contents.read) {
    ReportFatal(player.errors,
                text::Sjis("画像ファイルを読めません : ") + shown + " (" + contents.error + ")");
  }
  image::BitmapRead bitmap = image::ReadBitmap(contents.bytes);
  if (!bitmap.problem.empty()) {
    ReportFatal(player.errors,
                text::Sjis("画像ファイルを読めません : ") + shown + " (" + bitmap.problem + ")");
  }
  return std::move(bitmap.picture);
}

}  // namespace

void CmdOpenGraph(Player& player, MacroLine& line) {
  std::string what;
  const int n = Slot(player, line, "OPENGRAPH", what);
  const std::string file = player.EvaluateArgument(line, 2);
  const std::string shown = "OPENGRAPH " + file;
  CheckFile(player, file, shown);
  if (player.graphs.InUse(n) != nullptr) {
    if (expr::IsTrueText(player.EvaluateArgument(line, 3)))
      expr::ReportSlotInUse(player.errors, what);
    player.graphs.Free(n);  // before the new picture is read: never two in memory at once
  }
  player.graphs.Put(n, Load(player, file, shown));
}

void CmdCloseGraph(Player& player, MacroLine& line) {
  std::string what;
  const int n = Slot(player, line, "CLOSEGRAPH", what);
  if (player.graphs.InUse(n) == nullptr && expr::IsTrueText(player.EvaluateArgument(line, 2))) {
    expr::ReportSlotNotInUse(player.errors, what);
  }
  player.graphs.Free(n);
}

}  // namespace wrenly::core
