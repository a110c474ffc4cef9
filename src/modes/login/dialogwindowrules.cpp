// The steps in which the common dialogs (the companion information windows, the bank, the replay
// control) differ from the window manager's common protocol, for the dialogs whose classes have not
// landed yet: each moves into its class's file when the class lands.
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr uint32_t kRefusalColor = 255;  // the chat colour of refusals
constexpr int kMsgBankRefused = 3014;

// The pet, homunculus and mercenary windows need their companion.
UIWindow* OpenCompanionInfo(UIWindowMgr& mgr, int id) {
  const CClientContext* context = InstanceCClientContext();
  const int32_t companion = id == kWindowIdPetInfo     ? context->m_petId
                            : id == kWindowIdHomunInfo ? context->m_homunId
                                                       : context->m_mercId;
  return companion == -1 ? nullptr : mgr.CreateWindowByRow(id);
}

// The bank does not open beside the refining window.
UIWindow* OpenBank(UIWindowMgr& mgr, int id) {
  if (mgr.FindWindowById(kWindowIdRefining)) {
    mgr.OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgBankRefused)), kRefusalColor, 0,
                         0);
    return nullptr;
  }
  return mgr.CreateWindowByRow(id);
}

// The replay control's kept window is queued even when there is none, and the close succeeds.
bool CloseReplayControl(UIWindowMgr& mgr, int id) {
  mgr.PostDeleteWindow(mgr.GetKeptWindow(id));
  mgr.SetKept(id, nullptr);
  return true;
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdPetInfo, OpenCompanionInfo);
WINDOW_OPEN_RULE(kWindowIdHomunInfo, OpenCompanionInfo);
WINDOW_OPEN_RULE(kWindowIdMerInfo, OpenCompanionInfo);
WINDOW_OPEN_RULE(kWindowIdBankNew, OpenBank);
WINDOW_CLOSE_STEP(kWindowIdReplayControl, CloseReplayControl);
