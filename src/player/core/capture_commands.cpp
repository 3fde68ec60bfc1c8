// CAPTURE, CAPTUREJPG, CAPTURESCREEN and CAPTURESCREENJPG: a rectangle of the screen, the
// foreground window or the whole screen saved as a bitmap or a JPEG file.
#include <algorithm>
#include <string>

#include "common/image/bitmap_writer.h"
#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "platform/jpeg_encoder.h"
#include "player/core/argument_values.h"
#include "player/core/commands.h"
#include "player/core/file_names.h"

namespace wrenly::core {

namespace {

enum class Format { Bitmap, Jpeg };

// What %capturejpg holds, brought into libjpeg's scale; 0, below or no number means 80.
int JpegQuality(Player& player) {
  const std::int32_t quality =
      text::IntOrDefault(player.variables.GetVariableAt(expr::var::kCaptureJpg), 0);
  return quality <= 0 ? 80 : std::min(quality, 100);
}

std::string FileName(Player& player, MacroLine& line) {
  std::string name = player.EvaluateArgument(line, 1);
  if (name.empty())
    ReportFatal(player.errors, text::Sjis("保存ファイル名がありません : CaptureBmp"));
  return name;
}

void Save(Player& player, const platform::Rect& rect, const std::string& name, Format format) {
  const std::int64_t width = std::int64_t{rect.right} - rect.left;
  const std::int64_t height = std::int64_t{rect.bottom} - rect.top;
  if (width > platform::kMaxImagePixels || height > platform::kMaxImagePixels ||
      width * height > platform::kMaxImagePixels) {
    ReportFatal(player.errors, text::Sjis("画像が大きすぎて保存できません : ") + name);
  }
  player.desktop.screen().Capture(rect, player.capturePicture);
  const std::string path = WithExtension(name, format == Format::Bitmap ? ".bmp" : ".jpg");
  std::string error;
  if (format == Format::Bitmap) {
    image::WriteBitmap(player.capturePicture, player.captureFile);
  } else {
    error = platform::EncodeJpeg(player.capturePicture, JpegQuality(player), player.captureFile);
  }
  if (error.empty()) error = player.desktop.system().WriteFile(path, player.captureFile).error;
  if (!error.empty()) ReportFatal(player.errors, path + text::Sjis(" を保存できません : ") + error);
}

// Two corners; with all four numbers 0 the foreground window, frame included.
void CaptureRectangle(Player& player, MacroLine& line, Format format, std::string_view word) {
  const std::string name = FileName(player, line);
  const platform::Point from = PointArgument(player, line, 2);
  const platform::Point to = PointArgument(player, line, 3);
  platform::Rect rect{from.x, from.y, to.x, to.y};
  if (from.x == 0 && from.y == 0 && to.x == 0 && to.y == 0) {
    platform::TopWindows& windows = player.desktop.windows();
    const auto window = windows.WindowRect(windows.Foreground());
    if (!window) {
      ReportFatal(player.errors,
                  text::Sjis("アクティブウィンドウが取得できません : ") + std::string(word));
    }
    rect = *window;
  }
  if (rect.right <= rect.left || rect.bottom <= rect.top) {
    ReportFatal(player.errors, text::Sjis("幅または高さが０以下です : ") + std::string(word));
  }
  Save(player, rect, name, format);
}

void CaptureScreen(Player& player, MacroLine& line, Format format) {
  const std::string name = FileName(player, line);
  const platform::Size size = player.desktop.screen().ScreenSize();
  Save(player, {0, 0, size.width, size.height}, name, format);
}

}  // namespace

void CmdCapture(Player& player, MacroLine& line) {
  CaptureRectangle(player, line, Format::Bitmap, "CAPTURE");
}

void CmdCaptureJpg(Player& player, MacroLine& line) {
  CaptureRectangle(player, line, Format::Jpeg, "CAPTUREJPG");
}

void CmdCaptureScreen(Player& player, MacroLine& line) {
  CaptureScreen(player, line, Format::Bitmap);
}

void CmdCaptureScreenJpg(Player& player, MacroLine& line) {
  CaptureScreen(player, line, Format::Jpeg);
}

}  // namespace wrenly::core
