// The C interface of the Qt dialogs module, loaded by the X11 desktop for its first dialog.
#pragma once

// Plain C types only, so that the loader needs no Qt header and a module of another build is told
// apart by its interface version rather than by a crash.
//
// The loader opens the module (kModuleFileName, beside the `wrenly` binary) with dlopen, checks
// wrenly_qt_interface_version() == kInterfaceVersion, and must never dlclose it: Qt's libraries
// cannot be unloaded while the process lives. Every function must be called from the player's
// main thread, which becomes Qt's GUI thread on the first dialog.
extern "C" {

// kInterfaceVersion of the module's build.
int wrenly_qt_interface_version(void);

// Shows a modal message box and waits for its answer. Text and caption are NUL-terminated code page
// 932; a carriage return (alone or before a line feed) breaks the line. `flags` are the mb:: bits
// of platform/dialogs.h (buttons, icon, MB_SETFOREGROUND, MB_TOPMOST, MB_DEFBUTTON2/3). Returns the
// id:: answer, or 0 when no box could be shown (then wrenly_qt_last_error() says why), as the
// Windows call does. Qt is started on the first call.
int wrenly_qt_message_box(const char* text_cp932, const char* caption_cp932, unsigned flags);

// Runs Qt's pending events without waiting, at most once every 10 ms, so that the per-line call
// costs little more than reading the clock; nothing before Qt has started.
void wrenly_qt_process_events(void);

// Why the last call failed, in UTF-8; an empty text when it did not.
const char* wrenly_qt_last_error(void);

// Ends Qt, for the player's shutdown path (never while a box is open). Safe to call more than once
// and before Qt has started; a later dialog starts Qt again.
void wrenly_qt_shutdown(void);

}  // extern "C"

namespace wrenly::qt {

constexpr int kInterfaceVersion = 1;
constexpr const char* kModuleFileName = "libwrenly_qt.so";

constexpr const char* kInterfaceVersionSymbol = "wrenly_qt_interface_version";
constexpr const char* kMessageBoxSymbol = "wrenly_qt_message_box";
constexpr const char* kProcessEventsSymbol = "wrenly_qt_process_events";
constexpr const char* kLastErrorSymbol = "wrenly_qt_last_error";
constexpr const char* kShutdownSymbol = "wrenly_qt_shutdown";

using InterfaceVersionFn = int (*)();
using MessageBoxFn = int (*)(const char* text_cp932, const char* caption_cp932, unsigned flags);
using ProcessEventsFn = void (*)();
using LastErrorFn = const char* (*)();
using ShutdownFn = void (*)();

}  // namespace wrenly::qt
