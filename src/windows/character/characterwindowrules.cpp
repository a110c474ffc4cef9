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

void SendModeMessage(int message, intptr_t a1 = 0) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, a1, 0, 0, 0);
}

// The shop chooser tells the mode that the shop closed.
bool CloseShopChooser(UIWindowMgr& mgr, int id) {
  SendModeMessage(kReqRequest9D4);
  return mgr.RunUsualCloseStep(id);
}

// The cash icon shows per the client context's flag.
void ShowCashIcon(UIWindowMgr&, int, UIWindow& w) { w.SetShow(InstanceCClientContext()->m_cashCallIconShown); }

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdChooseSellBuy, CloseShopChooser);
WINDOW_SHOW_STEP(kWindowIdCashCall, ShowCashIcon);
