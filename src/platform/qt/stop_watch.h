// Dialogs that close themselves when the player is asked to stop.
#pragma once

class QDialog;

namespace wrenly::qt {

// Non-zero once someone outside has asked the player to stop.
using StopCheck = int (*)(void* context);

// The check every dialog of the module asks while it waits; nullptr asks nothing.
void WatchStop(StopCheck check, void* context);

// Has a stop been asked for? False while no check is watched.
bool StopAsked();

// Makes `dialog` ask the check a few times a second while it runs, and close without an answer
// (done(0), no button clicked) once a stop has been asked for. A stop signal only sets a flag,
// which wakes no event loop; asking keeps every modal wait of the module short of a second.
// Every dialog of the module is given to it before it runs.
void CloseWhenStopped(QDialog& dialog);

}  // namespace wrenly::qt
