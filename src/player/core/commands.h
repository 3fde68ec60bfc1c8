// The routines behind the command words, grouped by the files that hold them.
#pragma once

#include "player/core/macro_line.h"
#include "player/core/player.h"

namespace wrenly::core {

// control_flow.cpp
void CmdIfLine(Player& player, MacroLine& line);
void CmdUnlessLine(Player& player, MacroLine& line);
void CmdExitIf(Player& player, MacroLine& line);
void CmdGoto(Player& player, MacroLine& line);
void CmdGotoNext(Player& player, MacroLine& line);
void CmdGotoBefore(Player& player, MacroLine& line);
void CmdCall(Player& player, MacroLine& line);
void CmdReturn(Player& player, MacroLine& line);
void CmdEnd(Player& player, MacroLine& line);

enum class Direction { FromTop, Forward, Backward };
// Jumps from the line `from` to the line whose whole text, upper-cased, equals `target`
// (upper-cased).
void JumpTo(Player& player, MacroLine& from, std::string_view target, Direction direction,
            std::string_view jumpWord, std::string_view jumpText);

// The block forms and the branch lines, handled before the line's branch is tested.
void BlockIf(Player& player, MacroLine& line, bool unless);
void ElseIf(Player& player, MacroLine& line);
void Else(Player& player);
void EndIf(Player& player);

// loops.cpp
void CmdFor(Player& player, MacroLine& line);
void CmdNext(Player& player, MacroLine& line);
void CmdExitFor(Player& player, MacroLine& line);

// variable_commands.cpp
void CmdSet(Player& player, MacroLine& line);
void CmdInc(Player& player, MacroLine& line);
void CmdDec(Player& player, MacroLine& line);

// message_commands.cpp
void CmdMessage(Player& player, MacroLine& line);
void CmdBeep(Player& player, MacroLine& line);

// program_commands.cpp
void CmdExec(Player& player, MacroLine& line);
void CmdShell(Player& player, MacroLine& line);

// window_commands.cpp
void CmdGetTitle(Player& player, MacroLine& line);
void CmdActivateWindow(Player& player, MacroLine& line);

// clipboard_commands.cpp
void CmdClipbrd(Player& player, MacroLine& line);
void CmdGetClipbrd(Player& player, MacroLine& line);

// text_entry_commands.cpp
void CmdPaste(Player& player, MacroLine& line);
void CmdPasteKey(Player& player, MacroLine& line);
void CmdAutoPaste(Player& player, MacroLine& line);
void CmdSend(Player& player, MacroLine& line);
void CmdSetIme(Player& player, MacroLine& line);
// Puts the text on the clipboard and has the target window paste it, as PASTEKEY chose: the
// PASTE command, and every line that is no command while auto-paste is on.
void PasteText(Player& player, std::string_view text);

// step_display.cpp
void CmdStep(Player& player, MacroLine& line);

// file_commands.cpp
void CmdOpen(Player& player, MacroLine& line);
void CmdClose(Player& player, MacroLine& line);
void CmdRead(Player& player, MacroLine& line);
void CmdWrite(Player& player, MacroLine& line);
void CmdLog(Player& player, MacroLine& line);
// The shutdown's part: every open file closed, what it buffered written out. A file the system
// refused is told in a notice; false then.
bool CloseOpenFiles(Player& player);

// ini_commands.cpp
void CmdWriteIni(Player& player, MacroLine& line);
void CmdSaveIni(Player& player, MacroLine& line);

// mouse_commands.cpp
void CmdLClick(Player& player, MacroLine& line);
void CmdRClick(Player& player, MacroLine& line);
void CmdMoveTo(Player& player, MacroLine& line);
void CmdMoveRe(Player& player, MacroLine& line);
void CmdWheel(Player& player, MacroLine& line);
void CmdSetOrigin(Player& player, MacroLine& line);

// timing_commands.cpp
void CmdDelay(Player& player, MacroLine& line);
void CmdAutoDelay(Player& player, MacroLine& line);
void CmdPause(Player& player, MacroLine& line);

// keyboard_commands.cpp
void CmdKey(Player& player, MacroLine& line);

// input_control_commands.cpp
void CmdBlockInput(Player& player, MacroLine& line);
void CmdSetBreakKey(Player& player, MacroLine& line);

// capture_commands.cpp
void CmdCapture(Player& player, MacroLine& line);
void CmdCaptureJpg(Player& player, MacroLine& line);
void CmdCaptureScreen(Player& player, MacroLine& line);
void CmdCaptureScreenJpg(Player& player, MacroLine& line);

// graph_commands.cpp
void CmdOpenGraph(Player& player, MacroLine& line);
void CmdCloseGraph(Player& player, MacroLine& line);

// resident_commands.cpp and joystick.cpp
void CmdHintMessage(Player& player, MacroLine& line);
void CmdHotkey(Player& player, MacroLine& line);
void CmdReadJoystick(Player& player, MacroLine& line);

}  // namespace wrenly::core
