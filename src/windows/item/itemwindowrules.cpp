// The steps in which the item windows differ from the window manager's common protocol, for the
// windows whose classes have not landed yet: each moves into its class's file when the class lands.
#include "core/shell/gamerequestids.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

void SendModeMessage(int message) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, 0, 0, 0, 0);
}

// The limited-stock shop's windows tell the mode that it closed (the result window the game mode
// only).
bool CloseParaShop(UIWindowMgr& mgr, int id) {
  if (id != kWindowIdParaResult || CModeRunner::CurrentType() == kModeGame) SendModeMessage(kReqRequest9D8);
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdParaItemPurchase, CloseParaShop);
WINDOW_CLOSE_STEP(kWindowIdParaResult, CloseParaShop);
