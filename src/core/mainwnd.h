#pragma once
// The client's one top-level window: its creation, its window procedure, the message pump and the
// application's active state.
#include <cstdint>
#include <string>

#include "platform/wintypes.h"

extern HWND MainWindow;
extern HINSTANCE AppInstance;
// The working folder, taken right after the window is created.
extern std::string CurrentDirectory;
// 1 while the application is active; full-screen modes skip drawing while it is 0.
extern int32_t AppActive;
// Set on activation; the next frame of a mode restores the device's surfaces.
extern int32_t RestoreSurfacesPending;
// Set by WM_CLOSE; ends the mode loop.
extern bool QuitRequested;

bool CreateMainWindow(HINSTANCE instance, int showCommand);
LRESULT MainWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Empties the message queue through the window procedure.
void PumpMessages();
void OnActivateApp(int active);
