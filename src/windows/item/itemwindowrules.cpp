// The steps in which the item windows differ from the window manager's common protocol, for the
// windows whose classes have not landed yet: each moves into its class's file when the class lands.
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr uint32_t kRefusalColor = 255;  // the chat colour of refusals
constexpr int kMsgRefiningClosesMail = 2991;
constexpr int kMsgRefiningClosesBank = 3013;
// The mail inbox's close button.
constexpr int kCloseButton = 184;

void SendModeMessage(int message) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, 0, 0, 0, 0);
}

void ChatLine(UIWindowMgr& mgr, int msgId) {
  mgr.OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(msgId)), kRefusalColor, 0, 0);
}

// The shop set-up windows (vending and buying store) bring their mirror lists and close them first.
int MirrorOf(int id) {
  return id == kWindowIdMerchantShopMake ? kWindowIdMerchantMirrorItem : kWindowIdBuyingStoreMirror;
}

void OpenMirror(UIWindowMgr& mgr, int id, UIWindow&) { mgr.CreateWindowById(MirrorOf(id)); }

bool CloseWithMirror(UIWindowMgr& mgr, int id) {
  mgr.CloseWindowById(MirrorOf(id));
  return mgr.RunUsualCloseStep(id);
}

// The limited-stock shop's windows tell the mode that it closed (the result window the game mode
// only).
bool CloseParaShop(UIWindowMgr& mgr, int id) {
  if (id != kWindowIdParaResult || CModeRunner::CurrentType() == kModeGame) SendModeMessage(kReqRequest9D8);
  return mgr.RunUsualCloseStep(id);
}

// The refining window stands in the middle with the inventory beside it; the mail and the bank
// close for it.
UIWindow* OpenRefining(UIWindowMgr& mgr, int id) {
  const WindowIdRow* row = FindWindowIdRow(id);
  const int x = static_cast<int>((mgr.ScreenWidth() - row->width) * 0.5);
  const int y = static_cast<int>((mgr.ScreenHeight() - row->height) * 0.5);
  if (UIWindow* inventory = mgr.CreateWindowById(kWindowIdItem)) {
    inventory->Move(x + row->width, y + row->height - inventory->GetHeight());
  }
  if (UIWindow* inbox = mgr.FindWindowById(kWindowIdMailInbox)) {
    mgr.CloseWindowById(kWindowIdMailCompose);
    mgr.CloseWindowById(kWindowIdMailContents);
    inbox->HandleMessage(nullptr, kWndMsgCommand, kCloseButton, 0, 0, 0);
    ChatLine(mgr, kMsgRefiningClosesMail);
  }
  if (mgr.FindWindowById(kWindowIdBankNew)) {
    mgr.CloseWindowById(kWindowIdBankNew);
    ChatLine(mgr, kMsgRefiningClosesBank);
  }
  // The window itself is made at (x, y) by the common steps (its row centres it so).
  return mgr.CreateWindowByRow(id);
}

}  // namespace

WINDOW_SHOW_STEP(kWindowIdMerchantShopMake, OpenMirror);
WINDOW_CLOSE_STEP(kWindowIdMerchantShopMake, CloseWithMirror);
WINDOW_SHOW_STEP(kWindowIdBuyingStoreMake, OpenMirror);
WINDOW_CLOSE_STEP(kWindowIdBuyingStoreMake, CloseWithMirror);
WINDOW_CLOSE_STEP(kWindowIdParaItemPurchase, CloseParaShop);
WINDOW_CLOSE_STEP(kWindowIdParaResult, CloseParaShop);
WINDOW_OPEN_RULE(kWindowIdRefining, OpenRefining);
