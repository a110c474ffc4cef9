// The steps in which the content windows (quests, mail, mini map, memo) differ from
// the window manager's common protocol, for the windows whose classes have not landed yet: each
// moves into its class's file when the class lands.
#include <algorithm>

#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/itemoperations.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The quest tracker stands this far from the screen's right edge.
constexpr int kQuestDisplayFromRight = 320;
// The menu icons' button that tells them the mail is read.
constexpr int kMenuIconMailButton = 269;
constexpr int kMenuIconMailValue = 459;

void PlaceQuestDisplay(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.x = mgr.ScreenWidth() - kQuestDisplayFromRight;
}

// The quest window closes the quest notice.
void CloseQuestNotice(UIWindowMgr& mgr, int, UIWindow&) { mgr.CloseWindowById(kWindowIdNotifyQuest); }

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

// The inbox closes the mail icon and tells the menu icons that the mail is read.
bool CloseMailInbox(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  if (mgr.GetOpenWindow(kWindowIdOpenMailBox)) mgr.CloseWindowById(kWindowIdOpenMailBox);
  if (UIWindow* icons = mgr.FindWindowById(kWindowIdMenuIcon)) {
    icons->HandleMessage(nullptr, kWndMsgCommand, kMenuIconMailButton, kMenuIconMailValue, 0, 0);
  }
  return result;
}

// The letter is given up: the server hears it, and what was attached goes back to the inventory.
bool CloseMailCompose(UIWindowMgr& mgr, int id) {
  InstanceCKesConnection()->SendIdOnly(kPacketMailComposeClose);
  if (HasClientContext()) ContextReleaseMailAttachments();
  return mgr.RunUsualCloseStep(id);
}

// The mini map takes the size of its saved record.
void SizeMiniMap(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  const UIRectInfo& minimap = mgr.GetRectInfo("MINIMAPWNDINFO");
  layout.width = minimap.width;
  layout.height = minimap.height;
}

// A memo opens where the pointer was last.
void PlaceAtPointer(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.x = mgr.m_lastMouseX;
  layout.y = mgr.m_lastMouseY;
}

}  // namespace

WINDOW_MADE(kWindowIdQuestDisplay, PlaceQuestDisplay);
WINDOW_SHOW_STEP(kWindowIdRenewQuest, CloseQuestNotice);
WINDOW_MADE(kWindowIdRenewDetailQuestInfo, PlaceQuestDetail);
WINDOW_CLOSE_STEP(kWindowIdMailInbox, CloseMailInbox);
WINDOW_CLOSE_STEP(kWindowIdMailCompose, CloseMailCompose);
WINDOW_MADE(kWindowIdMiniMap, SizeMiniMap);
WINDOW_MADE(kWindowIdEditCtrl, PlaceAtPointer);
