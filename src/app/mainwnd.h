#pragma once
// The client's one top-level window: its creation, its window procedure and the application's
// active state.
#include "platform/wintypes.h"

bool CreateMainWindow(HINSTANCE instance, int showCommand);
LRESULT MainWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void OnActivateApp(int active);
