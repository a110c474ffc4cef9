// The steps in which the character and dialog windows differ from the window manager's common
// protocol, for the windows whose classes have not landed yet: each moves into its class's file
// when the class lands.
#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr int kPartyWindowHeight = 245;
constexpr int kPartyWindowHeightAlone = 180;

void SendModeMessage(int message, intptr_t a1 = 0) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, a1, 0, 0, 0);
}

// The shop chooser tells the mode that the shop closed.
bool CloseShopChooser(UIWindowMgr& mgr, int id) {
  SendModeMessage(kReqRequest9D4);
  return mgr.RunUsualCloseStep(id);
}

// The party window is taller with a party to show.
void SizePartyWindow(UIWindowMgr&, int, UIWindow&, WindowLayout& layout) {
  layout.height = InstanceCClientContext()->m_party.m_partyList.empty() ? kPartyWindowHeightAlone : kPartyWindowHeight;
}

// 207 shares 53's window: closing it closes 53 and always succeeds.
bool ClosePartyWindow(UIWindowMgr& mgr, int) {
  mgr.CloseWindowById(kWindowIdPartySetting);
  return true;
}

// The cash icon shows per the client context's flag.
void ShowCashIcon(UIWindowMgr&, int, UIWindow& w) { w.SetShow(InstanceCClientContext()->m_cashCallIconShown); }

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdChooseSellBuy, CloseShopChooser);
WINDOW_MADE(kWindowIdPartySetting, SizePartyWindow);
WINDOW_CLOSE_STEP(kWindowIdPartySetting2, ClosePartyWindow);
WINDOW_SHOW_STEP(kWindowIdCashCall, ShowCashIcon);
