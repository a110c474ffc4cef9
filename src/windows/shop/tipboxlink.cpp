#include "windows/shop/tipboxlink.h"

#include "core/shell/messagenumbers.h"
#include "data/tipboxmgr.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

bool ShowTipInTipbox(int32_t tip) {
  UIWindow* window = InstanceUIWindowMgr()->CreateWindowById(kWindowIdTipbox);
  if (!window) return false;
  if (CTipBoxMgr* tips = InstanceCTipBoxMgr()) tips->SelectTip(tip);
  window->HandleMessage(window, kWndMsgCommand, kTipboxShowCommand, 0, 0, 0);
  return true;
}
