#pragma once
// The windows that the game's packets and requests open; the window manager traces a window that
// was not open yet with the place it takes (ui/windowopentrace.h).
class UIWindow;

// UIWindowMgr::CreateWindowById of the id (null without a window manager or a class).
UIWindow* OpenGameWindow(int id);
