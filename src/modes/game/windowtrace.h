#pragma once
// The windows that the game's packets and requests open; the window manager traces a window that
// was not open yet with the place it takes (ui/windowopentrace.h). Both open by themselves: they
// are placed apart from the windows already open (UIWindowMgr::SelfOpening).
class UIWindow;

// A dialog or shop the server opens in answer to the person: it takes the keyboard. Null without a
// window manager or a class.
UIWindow* OpenGameWindow(int id);
// A window that comes unasked (an invitation, a notice, the tip box): the keyboard stays where the
// person has it.
UIWindow* OpenUnaskedWindow(int id);
