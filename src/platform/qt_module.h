// The C interface of the Qt dialogs module (platform/qt), which the X11 desktop loads for its first
// dialog: the one contract between the two.
#pragma once

// Plain C types only, so that the loader needs no Qt header, and one table of entry points, so
// that a dialog joins the module as one entry and a module of another build is told apart by the
// table's version and size rather than by a crash.
//
// The loader opens the module (kModuleFileName, beside the `wrenly` binary) with dlopen, asks
// wrenly_qt_module() for the table, checks its version and size, and must never dlclose it: Qt's
// libraries cannot be unloaded while the process lives. Every entry must be called from the
// player's main thread, which becomes Qt's GUI thread on the first dialog.

#include <cstddef>

namespace wrenly::qt {

constexpr int kInterfaceVersion = 6;
constexpr const char* kModuleFileName = "libwrenly_qt.so";
constexpr const char* kTableSymbol = "wrenly_qt_module";

struct ModuleTable {
  int version;       // kInterfaceVersion of the module's build
  std::size_t size;  // sizeof(ModuleTable) of the module's build

  // Shows a modal message box and waits for its answer. Text and caption are NUL-terminated code
  // page 932; a carriage return (alone or before a line feed) breaks the line. `flags` are the
  // mb:: bits of platform/dialogs.h (buttons, icon, MB_SETFOREGROUND, MB_TOPMOST,
  // MB_DEFBUTTON2/3). Returns the id:: answer, or 0 when no box could be shown (then lastError
  // says why), as the Windows call does; 0 also when a stop closed it (watchStop). Qt is started
  // on the first call.
  int (*messageBox)(const char* text_cp932, const char* caption_cp932, unsigned flags);

  // From now on every dialog of the module asks `stopRequested(context)` a few times a second
  // while it waits, and closes itself without an answer once that gives a non-zero value: someone
  // outside asked the player to stop. nullptr asks nothing. The player hands over its check
  // before it shows a dialog; the caller of a dialog asks the same check when it returns.
  void (*watchStop)(int (*stopRequested)(void* context), void* context);

  // Runs Qt's pending events without waiting, at most once every 10 ms, so that the per-line call
  // costs little more than reading the clock; nothing before Qt has started.
  void (*processEvents)();

  // Why the last call failed, in UTF-8; an empty text when it did not.
  const char* (*lastError)();

  // The player's own window, frameless and on top at left, top, width × height, titled `title`,
  // drops a menu of `count` captions (code page 932) at once; a typed character picks the first
  // item whose caption begins with it. Returns the index picked, -1 when the menu closed without
  // a pick (Escape, a click outside it, a stop), or -2 when it could not be shown (lastError).
  int (*showMenu)(int left, int top, int width, int height, const char* const* captions_cp932,
                  int count, const char* title_cp932);

  // The file-open dialog; `filter_cp932` is "description|pattern;pattern". The chosen path in
  // code page 932, valid until the next call; nullptr when cancelled, stopped, or not shown (then
  // lastError is not empty).
  const char* (*askOpenFile)(const char* filter_cp932);

  // The step display: the player's window becomes a memo at left, top, width × height with a
  // frame, on top and resizable, its font `fontSize` points; false when Qt cannot start.
  bool (*showStepDisplay)(int left, int top, int width, int height, int fontSize,
                          const char* title_cp932);
  // One line (code page 932) appended to the memo and painted at once.
  void (*appendStepLine)(const char* line_cp932);
  // The window frameless again, width × height where it stands, no longer on top.
  void (*endStepDisplay)(int width, int height);
  // The memo's lines in code page 932, each ended by a line feed: for tests.
  const char* (*stepText)();

  // Ends Qt, for the player's shutdown path (never while a box is open). Safe to call more than
  // once and before Qt has started; a later dialog starts Qt again.
  void (*shutdown)();

  // Shows the modal input box (platform/dialogs.h, Dialogs::AskText): caption, prompt and the
  // initial text are NUL-terminated code page 932. Returns 1 for OK, with the line written to
  // `out_cp932` (NUL-terminated, at most kInputBoxBytes bytes, so `out_size` must exceed that),
  // 2 for Cancel, 0 when no box could be shown (lastError says why) or a stop closed it.
  int (*inputBox)(const char* caption_cp932, const char* prompt_cp932, const char* initial_cp932,
                  char* out_cp932, std::size_t out_size);

  // Resident mode's tray icon, tipped `tip_cp932`. A right click on it calls
  // onRightClick(context) from within processEvents or waitForActivity. False when no tray hosts
  // icons on the display or Qt cannot start (lastError says why).
  bool (*addTrayIcon)(const char* tip_cp932, void (*onRightClick)(void* context), void* context);
  void (*setTrayTip)(const char* tip_cp932);
  void (*removeTrayIcon)();
  // Resident mode's idle wait, which Qt's own connection and the player's descriptors share: runs
  // Qt's events, with no timer, until one of the `count` descriptors is readable or a tray click
  // has been told.
  void (*waitForActivity)(const int* fds, int count);
};

using ModuleTableFn = const ModuleTable* (*)();

}  // namespace wrenly::qt

extern "C" {
// The module's one exported symbol.
const wrenly::qt::ModuleTable* wrenly_qt_module(void);
}
