// The steps in which the content windows (quests, memo) differ from the window manager's common
// protocol, for the windows whose classes have not landed yet: each moves into its class's file
// when the class lands.
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The quest tracker stands this far from the screen's right edge.
constexpr int kQuestDisplayFromRight = 320;

void PlaceQuestDisplay(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.x = mgr.ScreenWidth() - kQuestDisplayFromRight;
}

// A memo opens where the pointer was last.
void PlaceAtPointer(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.x = mgr.m_lastMouseX;
  layout.y = mgr.m_lastMouseY;
}

}  // namespace

WINDOW_MADE(kWindowIdQuestDisplay, PlaceQuestDisplay);
WINDOW_MADE(kWindowIdEditCtrl, PlaceAtPointer);
