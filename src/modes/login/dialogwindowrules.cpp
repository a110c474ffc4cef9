// The steps in which the companion information windows differ from the window manager's common
// protocol, while their classes have not landed: each moves into its class's file when it lands.
#include "context/clientcontext.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// The pet, homunculus and mercenary windows need their companion.
UIWindow* OpenCompanionInfo(UIWindowMgr& mgr, int id) {
  const CClientContext* context = InstanceCClientContext();
  const int32_t companion = id == kWindowIdPetInfo     ? context->m_petId
                            : id == kWindowIdHomunInfo ? context->m_homunId
                                                       : context->m_mercId;
  return companion == -1 ? nullptr : mgr.CreateWindowByRow(id);
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdPetInfo, OpenCompanionInfo);
WINDOW_OPEN_RULE(kWindowIdHomunInfo, OpenCompanionInfo);
WINDOW_OPEN_RULE(kWindowIdMerInfo, OpenCompanionInfo);
