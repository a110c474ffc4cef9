// The step in which the entry queue's request window differs from the window manager's common
// protocol, until its class lands: it moves into the class's file then.
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowids.h"

namespace {

// The request window places itself.
void LeaveInPlace(UIWindowMgr&, int, UIWindow&, WindowLayout& layout) { layout.move = false; }

}  // namespace

WINDOW_MADE(kWindowIdEntryQueueRequest, LeaveInPlace);
