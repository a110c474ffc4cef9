#pragma once
// The message pump that the modal loops of modes and windows run (the window's state is in
// core/shell/shellstate.h).

// Empties the message queue through the window procedure.
void PumpMessages();
