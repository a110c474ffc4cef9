// How the window manager opens the refining window: in the middle of the screen with the inventory
// beside it, closing the mail windows and the bank, which stay shut while it is open.
#include <cstdint>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowidtable.h"

namespace {

constexpr uint32_t kRefiningOpenRefusalColour = 255;
constexpr int kMsgRefiningClosesMail = 2991;
constexpr int kMsgRefiningClosesBank = 3013;
// The mail inbox's close button.
constexpr int kRefiningInboxCloseButton = 184;

void RefiningOpenChatLine(UIWindows& mgr, int msgId) {
  mgr.OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(msgId)), kRefiningOpenRefusalColour, 0,
                       0);
}

// The refining window stands in the middle with the inventory beside it; the mail and the bank
// close for it.
UIWindow* OpenRefiningBesideInventory(UIWindows& mgr, int id) {
  const WindowIdRow* row = FindWindowIdRow(id);
  const int x = static_cast<int>((mgr.ScreenWidth() - row->width) * 0.5);
  const int y = static_cast<int>((mgr.ScreenHeight() - row->height) * 0.5);
  if (UIWindow* inventory = mgr.CreateWindowById(kWindowIdItem)) {
    inventory->Move(x + row->width, y + row->height - inventory->GetHeight());
  }
  if (UIWindow* inbox = mgr.FindWindowById(kWindowIdMailInbox)) {
    mgr.CloseWindowById(kWindowIdMailCompose);
    mgr.CloseWindowById(kWindowIdMailContents);
    inbox->HandleMessage(nullptr, kWndMsgCommand, kRefiningInboxCloseButton, 0, 0, 0);
    RefiningOpenChatLine(mgr, kMsgRefiningClosesMail);
  }
  if (mgr.FindWindowById(kWindowIdBankNew)) {
    mgr.CloseWindowById(kWindowIdBankNew);
    RefiningOpenChatLine(mgr, kMsgRefiningClosesBank);
  }
  // The window itself is made at (x, y) by the common steps (its row centres it so).
  return mgr.CreateWindowByRow(id);
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdRefining, OpenRefiningBesideInventory);
