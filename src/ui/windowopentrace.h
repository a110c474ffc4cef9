#pragma once
// The windows the window manager makes, for whoever drives or watches the client from outside: a
// new window of an id is traced with the place it takes, and traced again when it closes. The login
// mode traces its screens itself.
class UIWindow;

// "game: window N opened" and "game: window N at X Y W H", with " hidden" after it for a window
// made hidden and " see-through" for one whose empty parts the clicks pass through (an overlay);
// nothing while the login mode runs.
void TraceWindowOpened(int id, UIWindow& window);
// "game: window N at X Y W H" again, for a window its owner moved straight after making it.
void TraceWindowPlace(int id, UIWindow& window);
// "game: window N closed", for a window that was open; nothing while the login mode runs.
void TraceWindowClosed(int id);
