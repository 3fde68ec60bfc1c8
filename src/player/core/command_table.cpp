// The one list of command words.
#include "player/core/command_table.h"

#include <unordered_map>

#include "common/text/encoding.h"
#include "player/core/commands.h"

namespace wrenly::core {

namespace {

constexpr Command kCommands[] = {
    // control flow and variables
    {"IF", CmdIfLine},
    {"UNLESS", CmdUnlessLine},
    {"EXITIF", CmdExitIf},
    {"GOTO", CmdGoto},
    {"GOTONEXT", CmdGotoNext},
    {"GOTOBEFORE", CmdGotoBefore},
    {"CALL", CmdCall},
    {"GOSUB", CmdCall},
    {"RETURN", CmdReturn},
    {"FOR", CmdFor},
    {"NEXT", CmdNext},
    {"EXITFOR", CmdExitFor},
    {"END", CmdEnd},
    {"SET", CmdSet},
    {"INC", CmdInc},
    {"DEC", CmdDec},
    // mouse, timing and input control
    {"LCLICK", CmdLClick, kInputCommand},
    {"RCLICK", CmdRClick, kInputCommand},
    {"MOVETO", CmdMoveTo, kInputCommand},
    {"MOVERE", CmdMoveRe, kInputCommand},
    {"WHEEL", CmdWheel},
    {"SETORIGIN", CmdSetOrigin},
    {"DELAY", CmdDelay},
    {"AUTODELAY", CmdAutoDelay},
    {"BLOCKINPUT", CmdBlockInput},
    {"SETBREAKKEY", CmdSetBreakKey},
    {"PAUSE", CmdPause},
    // windows, processes, clipboard and messages
    {"EXEC", CmdExec},
    {"SHELL", CmdShell},
    {"GETTITLE", CmdGetTitle},
    {"ACTIVATE-WINDOW", CmdActivateWindow},
    {"MESSAGE", CmdMessage},
    {"HINTMESSAGE", CmdHintMessage},
    {"LOG", CmdLog},
    {"BEEP", CmdBeep},
    {"CLIPBRD", CmdClipbrd},
    {"GETCLIPBRD", CmdGetClipbrd},
    {"SET-IME", CmdSetIme},
    {"HOTKEY", CmdHotkey},
    {"SEND", CmdSend},
    {"STEP", CmdStep},
    // files and INI values
    {"OPEN", CmdOpen},
    {"CLOSE", CmdClose},
    {"READ", CmdRead},
    {"WRITE", CmdWrite},
    {"WRITEINI", CmdWriteIni},
    {"SAVEINI", CmdSaveIni},
    // screen capture and graphs
    {"CAPTURE", CmdCapture},
    {"CAPTUREJPG", CmdCaptureJpg},
    {"CAPTURESCREEN", CmdCaptureScreen},
    {"CAPTURESCREENJPG", CmdCaptureScreenJpg},
    {"OPENGRAPH", CmdOpenGraph},
    {"CLOSEGRAPH", CmdCloseGraph},
    // keys, paste and joystick
    {"KEY", CmdKey, kInputCommand},
    {"PASTE", CmdPaste, kInputCommand},
    {"PASTEKEY", CmdPasteKey},
    {"AUTOPASTE", CmdAutoPaste},
    {"READJOYSTICK", CmdReadJoystick},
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
