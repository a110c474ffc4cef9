// The steps in which the character and dialog windows differ from the window manager's common
// protocol, for the windows whose classes have not landed yet: each moves into its class's file
// when the class lands.
#include "context/interfacestate.h"
#include "context/partystate.h"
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

// The party window is taller with a party to show.
void SizePartyWindow(UIWindowMgr&, int, UIWindow&, WindowLayout& layout) {
  layout.height = ContextParty()->m_partyList.empty() ? kPartyWindowHeightAlone : kPartyWindowHeight;
}

// 207 shares 53's window: closing it closes 53 and always succeeds.
bool ClosePartyWindow(UIWindowMgr& mgr, int) {
  mgr.CloseWindowById(kWindowIdPartySetting);
  return true;
}

bool ClosePetEggList(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  SendModeMessage(kReqSelectPetEgg, -1);
  return result;
}

// A new spell list always replaces an open one.
UIWindow* OpenSpellList(UIWindowMgr& mgr, int id) {
  if (UIWindow* open = mgr.GetOpenWindow(id)) {
    mgr.PostDeleteWindow(open);
    mgr.SetKept(id, nullptr);
  }
  return mgr.CreateWindowByRow(id);
}

// The cash icon shows per the client context's flag.
void ShowCashIcon(UIWindowMgr&, int, UIWindow& w) { w.SetShow(ContextInterface()->m_cashCallIconShown); }

}  // namespace

WINDOW_MADE(kWindowIdPartySetting, SizePartyWindow);
WINDOW_CLOSE_STEP(kWindowIdPartySetting2, ClosePartyWindow);
WINDOW_CLOSE_STEP(kWindowIdPetEggList, ClosePetEggList);
WINDOW_OPEN_RULE(kWindowIdSpellList, OpenSpellList);
WINDOW_SHOW_STEP(kWindowIdCashCall, ShowCashIcon);
