#include "windows/shop/cashshopwnd.h"

#include "network/connection.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"

namespace {

// The id-only packet that tells the server the cash shop closed.
constexpr uint16_t kPacketCloseCashShop = 0x084A;

bool CloseCashShop(UIWindowMgr& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  InstanceCKesConnection()->SendIdOnly(kPacketCloseCashShop);
  return result;
}

}  // namespace

REGISTER_WINDOW(UICashShopWnd::kWindowId, UICashShopWnd);
WINDOW_CLOSE_STEP(UICashShopWnd::kWindowId, CloseCashShop);
