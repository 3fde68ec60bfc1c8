// The functions that read the desktop. Positions are "x,y"; colours the platform's 0x00BBGGRR in
// upper-case hexadecimal without leading zeros.
#include "player/expr/desktop_functions.h"

#include <cstdio>

#include "common/text/encoding.h"
#include "common/text/int_or_default.h"
#include "player/expr/caret.h"
#include "player/expr/desktop_access.h"
#include "player/expr/evaluator.h"
#include "player/expr/point_text.h"

namespace wrenly::expr {

namespace {

std::string PointText(int x, int y) { return text::IntToText(x) + "," + text::IntToText(y); }

std::string ColourText(platform::Colour colour) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%X", colour);
  return buffer;
}

std::string Truth(bool value) { return value ? "True" : "False"; }

// The foreground window's rectangle, kept for getheight and getwidth: a reading that fails
// leaves the one before (all zeros before the first).
const platform::Rect& ForegroundRect(Evaluator& evaluator, CallArguments& args) {
  platform::TopWindows& windows = DesktopOf(evaluator, args).windows();
  platform::Rect& kept = evaluator.Env().lastWindowRect;
  if (const auto rect = windows.WindowRect(windows.Foreground())) kept = *rect;
  return kept;
}

}  // namespace

std::string FnGetCopyright(Evaluator&, CallArguments&) {
  return text::Sjis(
      "Wrenly はフリーソフトウェアです。フリーソフトウェアとして扱ってください。"
      "このプログラムを使ったことによるいかなる損害についても、作者は責任を負いません。"
      "Copyright (C) the Wrenly developers");
}

std::string FnGetMouse(Evaluator& evaluator, CallArguments& args) {
  const platform::Point p = DesktopOf(evaluator, args).input().GetPointer();
  return PointText(p.x, p.y);
}

std::string FnGetCaret(Evaluator& evaluator, CallArguments& args) {
  const platform::Point p = CaretScreenPosition(DesktopOf(evaluator, args));
  return PointText(p.x, p.y);
}

std::string FnGetWindowPos(Evaluator& evaluator, CallArguments& args) {
  platform::TopWindows& windows = DesktopOf(evaluator, args).windows();
  const auto rect = windows.WindowRect(windows.Foreground());
  return rect ? PointText(rect->left, rect->top) : "False";
}

std::string FnGetHeight(Evaluator& evaluator, CallArguments& args) {
  const platform::Rect& rect = ForegroundRect(evaluator, args);
  return text::IntToText(rect.bottom - rect.top);
}

std::string FnGetWidth(Evaluator& evaluator, CallArguments& args) {
  const platform::Rect& rect = ForegroundRect(evaluator, args);
  return text::IntToText(rect.right - rect.left);
}

std::string FnGetScreenHeight(Evaluator& evaluator, CallArguments& args) {
  return text::IntToText(DesktopOf(evaluator, args).screen().ScreenSize().height);
}

std::string FnGetScreenWidth(Evaluator& evaluator, CallArguments& args) {
  return text::IntToText(DesktopOf(evaluator, args).screen().ScreenSize().width);
}

// Both modes read the one pixel the screen shows at the point. The mode "true" would read it
// through the device context of the window under the point, whose origin is the window's outer
// corner while the point is converted to its client area: it would read a pixel off by the frame.
std::string FnGetPixel(Evaluator& evaluator, CallArguments& args) {
  const platform::Point p = PointFromText(args.Value(0));
  return ColourText(DesktopOf(evaluator, args).screen().Pixel(p));
}

std::string FnGetIme(Evaluator& evaluator, CallArguments& args) {
  return Truth(DesktopOf(evaluator, args).textEntry().ImeOpen());
}

std::string FnFindWindow(Evaluator& evaluator, CallArguments& args) {
  return Truth(DesktopOf(evaluator, args).windows().FindByTitle(args.Value(0)) !=
               platform::kNoWindow);
}

}  // namespace wrenly::expr
