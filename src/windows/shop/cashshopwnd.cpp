#include "windows/shop/cashshopwnd.h"

#include "network/connection.h"
#include "network/packetids.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"

namespace {

bool CloseCashShop(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  InstanceCKesConnection()->SendIdOnly(kPacketCashShopCloseRequest);
  return result;
}

}  // namespace

REGISTER_WINDOW(UICashShopWnd::kWindowId, UICashShopWnd);
WINDOW_CLOSE_STEP(UICashShopWnd::kWindowId, CloseCashShop);
