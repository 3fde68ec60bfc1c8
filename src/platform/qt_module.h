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

constexpr int kInterfaceVersion = 4;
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

  // Ends Qt, for the player's shutdown path (never while a box is open). Safe to call more than
  // once and before Qt has started; a later dialog starts Qt again.
  void (*shutdown)();

  // Shows the modal input box (platform/dialogs.h, Dialogs::AskText): caption, prompt and the
  // initial text are NUL-terminated code page 932. Returns 1 for OK, with the line written to
  // `out_cp932` (NUL-terminated, at most kInputBoxBytes bytes, so `out_size` must exceed that),
  // 2 for Cancel, 0 when no box could be shown (lastError says why) or a stop closed it.
  int (*inputBox)(const char* caption_cp932, const char* prompt_cp932, const char* initial_cp932,
                  char* out_cp932, std::size_t out_size);
};

using ModuleTableFn = const ModuleTable* (*)();

}  // namespace wrenly::qt

extern "C" {
// The module's one exported symbol.
const wrenly::qt::ModuleTable* wrenly_qt_module(void);
}
