// The one list of command words.
#include "player/core/command_table.h"

#include <unordered_map>

#include "common/text/encoding.h"
#include "player/core/commands.h"

namespace wrenly::core {

namespace {

constexpr Command kCommands[] = {
    // control flow and variables
    {"IF", CmdIfLine, "VL"},
    {"UNLESS", CmdUnlessLine, "VL"},
    {"EXITIF", CmdExitIf, "v"},
    {"GOTO", CmdGoto, "T"},
    {"GOTONEXT", CmdGotoNext, "T"},
    {"GOTOBEFORE", CmdGotoBefore, "T"},
    {"CALL", CmdCall, "C"},
    {"GOSUB", CmdCall, "C"},
    {"RETURN", CmdReturn, ""},
    {"FOR", CmdFor, "F"},
    {"NEXT", CmdNext, ""},
    {"EXITFOR", CmdExitFor, ""},
    {"END", CmdEnd, ""},
    {"SET", CmdSet, "Nv"},
    {"INC", CmdInc, "Nv"},
    {"DEC", CmdDec, "Nv"},
    // mouse, timing and input control
    {"LCLICK", CmdLClick, "v", kInputCommand},
    {"RCLICK", CmdRClick, "v", kInputCommand},
    {"MOVETO", CmdMoveTo, "v", kInputCommand},
    {"MOVERE", CmdMoveRe, "v", kInputCommand},
    {"WHEEL", CmdWheel, "v"},
    {"SETORIGIN", CmdSetOrigin, "v"},
    {"DELAY", CmdDelay, "vv"},
    {"AUTODELAY", CmdAutoDelay, "v"},
    {"BLOCKINPUT", CmdBlockInput, "v"},
    {"SETBREAKKEY", CmdSetBreakKey, "v"},
    {"PAUSE", CmdPause, "vv"},
    // windows, processes, clipboard and messages
    {"EXEC", CmdExec, "vw"},
    {"SHELL", CmdShell, "vw"},
    {"GETTITLE", CmdGetTitle, "nw"},
    {"ACTIVATE-WINDOW", CmdActivateWindow, "v"},
    {"MESSAGE", CmdMessage, "nv"},
    {"HINTMESSAGE", CmdHintMessage, "v"},
    {"LOG", CmdLog, "vv"},
    {"BEEP", CmdBeep, "vv"},
    {"CLIPBRD", CmdClipbrd, "v"},
    {"GETCLIPBRD", CmdGetClipbrd, "n"},
    {"SET-IME", CmdSetIme, "v"},
    {"HOTKEY", CmdHotkey, "v"},
    {"SEND", CmdSend, "vv"},
    {"STEP", CmdStep, "vvv"},
    // files and INI values
    {"OPEN", CmdOpen, "vwv"},
    {"CLOSE", CmdClose, "v"},
    {"READ", CmdRead, "vN"},
    {"WRITE", CmdWrite, "vv"},
    {"WRITEINI", CmdWriteIni, "vvvv"},
    {"SAVEINI", CmdSaveIni, "vv"},
    // screen capture and graphs
    {"CAPTURE", CmdCapture, "Vvv"},
    {"CAPTUREJPG", CmdCaptureJpg, "Vvv"},
    {"CAPTURESCREEN", CmdCaptureScreen, "V"},
    {"CAPTURESCREENJPG", CmdCaptureScreenJpg, "V"},
    {"OPENGRAPH", CmdOpenGraph, "vvv"},
    {"CLOSEGRAPH", CmdCloseGraph, "vv"},
    // keys, paste and joystick
    {"KEY", CmdKey, "K", kInputCommand},
    {"PASTE", CmdPaste, "v", kInputCommand},
    {"PASTEKEY", CmdPasteKey, "v"},
    {"AUTOPASTE", CmdAutoPaste, "v"},
    {"READJOYSTICK", CmdReadJoystick, "v"},
};

}  // namespace

std::span<const Command> AllCommands() { return kCommands; }

const Command* FindCommand(std::string_view word) {
  static const auto index = [] {
    std::unordered_map<std::string_view, const Command*> map;
    for (const Command& command : kCommands) map.emplace(command.word, &command);
    return map;
  }();
  auto found = index.find(word);
  return found == index.end() ? nullptr : found->second;
}

}  // namespace wrenly::core
