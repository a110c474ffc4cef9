#pragma once
// The windows that the game's packets and requests open, for whoever drives or watches the client
// from outside: a window that was not open yet is traced with the place it takes.
class UIWindow;

// UIWindowMgr::CreateWindowById of the id (null without a window manager or a class), traced
// "game: window N opened" and "game: window N at X Y W H" when it was not open before.
UIWindow* OpenGameWindow(int id);
