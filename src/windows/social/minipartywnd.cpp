#include "windows/social/minipartywnd.h"

#include "context/contexttypes.h"

int64_t UIMiniPartyWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  // The member's record (a1: a MiniPartyEntry).
  if (message == kWndMsgRefreshData && a1) {
    m_memberId = reinterpret_cast<const MiniPartyEntry*>(a1)->id;
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
