#pragma once
// The client's one top-level window: its creation, its window procedure and the application's
// active state.
#include "core/shell/messagepump.h"
#include "platform/wintypes.h"

extern HINSTANCE AppInstance;

bool CreateMainWindow(HINSTANCE instance, int showCommand);
LRESULT MainWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void OnActivateApp(int active);
