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

// The quest detail stands right of the quest window, or in the middle without it.
void PlaceQuestDetail(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  if (UIWindow* quest = mgr.FindWindowById(kWindowIdRenewQuest)) {
    layout.x = quest->GetX() + quest->GetWidth();
    layout.y = quest->GetY();
  } else {
    layout.x = (mgr.ScreenWidth() - layout.width) / 2;
    layout.y = (mgr.ScreenHeight() - layout.height) / 2;
  }
}

// A memo opens where the pointer was last.
void PlaceAtPointer(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.x = mgr.m_lastMouseX;
  layout.y = mgr.m_lastMouseY;
}

}  // namespace

WINDOW_MADE(kWindowIdQuestDisplay, PlaceQuestDisplay);
WINDOW_MADE(kWindowIdRenewDetailQuestInfo, PlaceQuestDetail);
WINDOW_MADE(kWindowIdEditCtrl, PlaceAtPointer);
