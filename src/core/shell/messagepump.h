#pragma once
// The state of the client's one top-level window that modes and windows read, and the message pump
// that their modal loops run.
#include <cstdint>
#include <string>

#include "platform/wintypes.h"

extern HWND MainWindow;
// The working folder, taken right after the window is created.
extern std::string CurrentDirectory;
// 1 while the application is active; full-screen modes skip drawing while it is 0.
extern int32_t AppActive;
// Set on activation; the next frame of a mode restores the device's surfaces.
extern int32_t RestoreSurfacesPending;
// Set by WM_CLOSE; ends the mode loop.
extern bool QuitRequested;

// Empties the message queue through the window procedure.
void PumpMessages();
