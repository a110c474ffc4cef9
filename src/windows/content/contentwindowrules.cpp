// The steps in which the content windows (illustration, quests, mail, feature icons, mini map,
// memo, camera information, translucent menu, note) differ from the window manager's common
// protocol, for the windows whose classes have not landed yet: each moves into its class's file
// when the class lands.
#include <algorithm>

#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/itemoperations.h"
#include "context/mapservicestate.h"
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
// The mileage icon's background, which gives its size; without it the icon is 150 x 70.
constexpr const char* kMileageBackground =
    "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\basic_interface\\mileage_bg1.bmp";
constexpr int kMileageWidth = 150;
constexpr int kMileageHeight = 70;
// The camera information below the mini map, or at this height without it.
constexpr int kCameraInfoY = 200;
constexpr int kCameraInfoGap = 20;
// The note beside the vending set-up.
constexpr int kNoteGap = 5;

// An open illustration takes the set-up value -1 and shows.
UIWindow* OpenIllustration(UIWindowMgr& mgr, int id) {
  UIWindow* open = mgr.GetOpenWindow(id);
  if (!open) return mgr.CreateWindowByRow(id);
  open->HandleMessage(nullptr, kWndMsgSetUp, -1, 0, 0, 0);
  open->SetShow(1);
  return mgr.RegisterWindowOfId(id, open);
}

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

CBitmapRes* MileageBackground() {
  CResourceCache* cache = InstanceCResourceCache();
  const char* name = GetUIPath(kMileageBackground);
  if (!cache || !name || !cache->IsResExist(name)) return nullptr;
  return dynamic_cast<CBitmapRes*>(cache->GetRes(name));
}

// The mileage icon takes its background's size; it stands left of the cash icon's place.
void PlaceMileage(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  const CBitmapRes* background = MileageBackground();
  layout.width = background ? background->GetWidth() : kMileageWidth;
  layout.height = background ? background->GetHeight() : kMileageHeight;
  const int w = mgr.ScreenWidth();
  if (!background) layout.x = w - 480, layout.y = 12;
  else if (mgr.FindWindowById(kWindowIdCashCall)) layout.x = w - 292, layout.y = 11;
  else layout.x = w - std::max(layout.width, 0) - 340, layout.y = 12;
}

// The feature icons and the camera information show per the client context's flags.
void ShowMileage(UIWindowMgr&, int, UIWindow& w) { w.SetShow(ContextInterface()->m_mileageIconShown); }
void ShowRouletteIcon(UIWindowMgr&, int, UIWindow& w) { w.SetShow(ContextInterface()->m_rouletteIconShown); }
void ShowCameraInfo(UIWindowMgr&, int, UIWindow& w) { w.SetShow(ContextMapServices()->m_isCameraInfoOn); }

// A memo opens where the pointer was last.
void PlaceAtPointer(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.x = mgr.m_lastMouseX;
  layout.y = mgr.m_lastMouseY;
}

void PlaceCameraInfo(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.y = kCameraInfoY;
  if (UIWindow* minimap = mgr.FindWindowById(kWindowIdMiniMap)) {
    layout.y = minimap->GetY() + minimap->GetHeight() + kCameraInfoGap;
  }
}

// An open translucent menu shows and comes to the front.
UIWindow* OpenTranslucentMenu(UIWindowMgr& mgr, int id) {
  UIWindow* open = mgr.GetOpenWindow(id);
  if (!open) return mgr.CreateWindowByRow(id);
  open->SetShow(1);
  mgr.BringToFront(open);
  return mgr.RegisterWindowOfId(id, open);
}

// The note stands right of the vending set-up, or in the middle without it.
void PlaceNote(UIWindowMgr& mgr, int, UIWindow&, WindowLayout& layout) {
  if (UIWindow* shop = mgr.FindWindowById(kWindowIdMerchantShopMake)) {
    layout.x = shop->GetX() + shop->GetWidth() + kNoteGap;
    layout.y = shop->GetY();
  } else {
    layout.x = (mgr.ScreenWidth() - layout.width) / 2;
    layout.y = (mgr.ScreenHeight() - layout.height) / 2;
  }
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdIllust, OpenIllustration);
WINDOW_MADE(kWindowIdQuestDisplay, PlaceQuestDisplay);
WINDOW_SHOW_STEP(kWindowIdRenewQuest, CloseQuestNotice);
WINDOW_MADE(kWindowIdRenewDetailQuestInfo, PlaceQuestDetail);
WINDOW_MADE(kWindowIdMileage, PlaceMileage);
WINDOW_SHOW_STEP(kWindowIdMileage, ShowMileage);
WINDOW_SHOW_STEP(kWindowIdOpenRoullette, ShowRouletteIcon);
WINDOW_MADE(kWindowIdEditCtrl, PlaceAtPointer);
WINDOW_MADE(kWindowIdViewCameraInfo, PlaceCameraInfo);
WINDOW_SHOW_STEP(kWindowIdViewCameraInfo, ShowCameraInfo);
WINDOW_OPEN_RULE(kWindowIdTransMenu, OpenTranslucentMenu);
WINDOW_MADE(kWindowIdNote, PlaceNote);
